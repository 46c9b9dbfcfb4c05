#pragma once
// How an enemy walks: toward a point through its CharacterMotor, with
// gravity, turning at a limited rate, steering round what is in the way.
//
// Steering, not path finding: the levels are open ground with scattered
// cover, enemies spawn at random points and mostly hold them, and a zombie
// makes straight for the player. Whisker probes at hip height (so steps and
// kerbs the motor climbs are no obstacle) try headings fanning out from the
// wanted one and take the nearest clear one on the side chosen for the first
// obstacle, keeping to that side so it follows a wall to its end instead of
// dithering at it; a character that has not got anywhere for a while tries
// the other side with a sidestep. A level with rooms and corridors would want
// a navigation mesh (Recast/Detour) instead; nothing here assumes otherwise
// of the callers, who only ask to go toward a point.
#include <glm/vec3.hpp>

#include "platform/engine/CachedComponent.h"
#include "platform/physics/CharacterMotor.h"

namespace rl {

class EnemySteering {
public:
    // The horizontal heading the character should walk to reach `target`
    // (unit length; zero when it is there).
    glm::vec3 headingToward(const GameObject& self, const glm::vec3& target, float dt);
    // Moves at `speed` toward target, turning to face the way it walks.
    // Returns the horizontal distance that was left before the move.
    float moveToward(GameObject& self, const glm::vec3& target, float speed, float turnDegreesPerSecond, float dt);
    // Stays put (gravity only).
    void stand(GameObject& self, float dt);
    // Turns toward a point; returns the angle still between facing and it, degrees.
    static float face(GameObject& self, const glm::vec3& point, float turnDegreesPerSecond, float dt);
    // A character placed inside something solid (a spawn point in a house)
    // is lifted onto its top; true when it was moved.
    static bool settle(GameObject& self);
    // Whether a probe from the character's hips along `heading` runs `length` clear.
    static bool clear(const GameObject& self, const glm::vec3& heading, float length);

private:
    void move(GameObject& self, const glm::vec3& horizontal, float dt);

    float fallSpeed_ = 0.0f;
    int side_ = 0;             // +1 / -1: the side it goes round obstacles (0: none yet)
    float stuckSeconds_ = 0.0f;
    float sidestepSeconds_ = 0.0f;
    glm::vec3 sidestep_{0.0f};
    float restSeconds_ = 0.0f;      // standing since the last ground check
    glm::vec3 clearHeading_{0.0f};  // the way last probed clear straight ahead
    float probeAge_ = 0.0f;
    CachedComponent<CharacterMotor> motor_;
};

} // namespace rl
