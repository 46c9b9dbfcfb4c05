#pragma once
// What a new player knows of the enemies: only what he has seen. An enemy
// becomes known once some part of it (head or chest) has been inside the
// view and in line of sight from the camera for kReactionSeconds in a row;
// a known one is forgotten after kForgetSeconds out of sight. Where each was
// last seen is remembered with it.
//
//   NoviceSight sight;
//   sight.look(world, eye, forward, verticalFov, aspect, dt);
//   for (const NoviceSight::Known& k : sight.known()) { ... }
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Ref.h"

namespace rl {

class GameObject;
class KitEnemy;
class World;

class NoviceSight {
public:
    static constexpr float kReactionSeconds = 0.35f;
    static constexpr float kForgetSeconds = 5.0f;

    struct Known {
        Ref<GameObject> enemy;
        glm::vec3 lastSeen{0.0f};
        bool inSight = false; // seen this frame
    };

    // Whether `point` lies inside a view from `eye` along `forward` with this
    // vertical field of view (degrees) and aspect ratio.
    static bool insideView(const glm::vec3& eye, const glm::vec3& forward, float verticalFov, float aspect,
                           const glm::vec3& point);

    // One frame's look round.
    void look(const World& world, const glm::vec3& eye, const glm::vec3& forward, float verticalFov, float aspect,
              float dt);
    // The enemies it knows (living ones), in the order it came to know them.
    std::vector<Known> known() const;
    bool knowsAny() const;

private:
    struct Track {
        Ref<GameObject> enemy;
        float seenFor = 0.0f;
        float unseenFor = 0.0f;
        bool known = false;
        bool inSight = false;
        bool alive = true;
        glm::vec3 lastSeen{0.0f};
    };
    Track& track(GameObject& enemy);

    std::vector<Track> tracks_;
};

} // namespace rl
