#pragma once
// What the soldier and zombie behaviours share: the enemy's health, the
// player it hunts as it may perceive him (PlayerPresence.h), what it knows
// of him (EnemyAwareness, added with defaults when the content has none),
// a line-of-sight ray that only level geometry blocks, feet (EnemySteering)
// and the animation triggers it sends to its Animator (Idle, Walk, Run,
// Fire, Attack; each sent when the action changes).
#include <glm/vec3.hpp>

#include "platform/kits/enemyai/EnemySteering.h"
#include "platform/kits/shooter/PlayerPresence.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class EnemyAwareness;
class EnemyHealth;

class EnemyBrain : public Component {
public:
    static constexpr float kEyeHeight = 1.6f;
    static constexpr float kNearSlice = 40.0f;
    static constexpr float kFarSlice = 90.0f;

    // The living player of this world, or null.
    PlayerPresence* livingPlayer() const;
    EnemyHealth* health() const;
    EnemyAwareness* awareness() const;
    bool alive() const;
    glm::vec3 eyePosition() const;
    // Nothing but level geometry between the two points.
    static bool lineOfSight(const glm::vec3& from, const glm::vec3& to);
    // Distance on the ground plane (heights ignored).
    static float flatDistance(const glm::vec3& a, const glm::vec3& b);
    const char* lastAnimation() const { return animation_; }

protected:
    EnemyBrain() = default;
    EnemyBrain(const EnemyBrain& other) : Component(other) {}

    // Home is where it stands on its first frame: a copy is placed after it comes to life.
    void onStart() override;
    // Sends the trigger to the Animator unless it is the one sent last
    // (always = true sends it again: a shot, a blow).
    void animate(const char* trigger, bool always = false);
    // The awareness takes in what reached the enemy; the player as perceived, or null.
    PlayerPresence* sense();
    // The seconds to think and move by this frame, 0 when not this frame: an
    // enemy far from the player does both less often (every 2nd frame past
    // kNearSlice, every 4th past kFarSlice) and by the time since it last
    // did, so a crowd away from the fight costs a fraction of one near it.
    float stepThisFrame();

    EnemySteering steering_;
    glm::vec3 home_{0.0f};

private:
    mutable PlayerPresenceHandle player_;
    mutable Ref<EnemyAwareness> awareness_;
    CachedComponent<EnemyHealth> health_;
    const char* animation_ = "";
    float pendingSeconds_ = 0.0f;
    unsigned frame_ = 0;
    unsigned phase_ = 0; // spreads the sliced ones over the frames
};

} // namespace rl
