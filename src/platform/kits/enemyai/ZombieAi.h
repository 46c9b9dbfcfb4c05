#pragma once
// A zombie: shambles about until it senses the player (always, with
// alwaysHunt; otherwise by sight within noticeRange or by his gunfire), then
// walks at him, runs once he is within runDistance, and strikes at close
// range: each blow is wound up for strikeDelay and lands if he is still
// within reach, hurting him by attackDamage.
//
//   { "type": "ZombieAi", "alwaysHunt": true, "runSpeed": 4.2, "attackDamage": 18 }
#include "platform/kits/enemyai/EnemyBrain.h"

namespace rl {

enum class ZombieState { Wander, Hunt, Attack };
RL_ENUM(ZombieState, {{"Wander", ZombieState::Wander}, {"Hunt", ZombieState::Hunt}, {"Attack", ZombieState::Attack}})

class ZombieAi : public EnemyBrain {
    RL_COMPONENT(ZombieAi)
public:
    bool alwaysHunt = true;
    float noticeRange = 45.0f;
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
    void hunt(ShooterPlayer& player, float dt);
    void attack(ShooterPlayer& player, float dt);
    double now() const;

    glm::vec3 wanderTarget_{0.0f};
    double nextAttackAt_ = 0.0;
    double strikeAt_ = -1.0; // a blow on its way (-1: none)
    double lookAgainAt_ = 0.0;
};

} // namespace rl
