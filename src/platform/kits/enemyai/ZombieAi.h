#pragma once
// A zombie, led by what it knows of the player (EnemyAwareness beside it,
// with coverMatters off): unaware, it shambles about where it was placed;
// suspicious, it shambles toward the noise; alerted (by sight, by a hit, by
// the noise of a fight close by, or at once with alwaysHunt) it walks at
// him, runs once he is within runDistance, and strikes at close range: each
// blow is wound up for strikeDelay and lands if he is still within reach,
// hurting him by attackDamage.
//
//   { "type": "ZombieAi", "alwaysHunt": false, "runSpeed": 4.2, "attackDamage": 18 }
#include "platform/kits/enemyai/EnemyBrain.h"

namespace rl {

enum class ZombieState { Wander, Hunt, Attack };
RL_ENUM(ZombieState, {{"Wander", ZombieState::Wander}, {"Hunt", ZombieState::Hunt}, {"Attack", ZombieState::Attack}})

class ZombieAi : public EnemyBrain {
    RL_COMPONENT(ZombieAi)
public:
    bool alwaysHunt = false; // alerted as soon as it comes to life
    float walkSpeed = 1.3f;
    float runSpeed = 4.2f;
    float runDistance = 18.0f;
    float turnSpeed = 300.0f;
    float attackRange = 1.6f;  // from its feet to his, across the ground
    float attackInterval = 1.4f;
    float strikeDelay = 0.35f;
    float attackDamage = 18.0f;
    float wanderRadius = 4.0f;

    ZombieState state = ZombieState::Wander;

    static void reflect(TypeBuilder<ZombieAi>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void wander(float dt);
    void investigate(const glm::vec3& where, float dt);
    void hunt(PlayerPresence& player, float dt);
    void attack(PlayerPresence& player, float dt);
    double now() const;

    glm::vec3 wanderTarget_{0.0f};
    double nextAttackAt_ = 0.0;
    double strikeAt_ = -1.0; // a blow on its way (-1: none)
};

} // namespace rl
