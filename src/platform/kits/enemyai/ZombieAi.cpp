#include "platform/kits/enemyai/ZombieAi.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/shooter/ShooterPlayer.h"

namespace rl {

RL_DEFINE_COMPONENT(ZombieAi)

namespace {

constexpr float kZombieLookInterval = 0.25f;
constexpr float kReachSlack = 0.5f; // a blow still lands if he stepped back this little


} // namespace

void ZombieAi::reflect(TypeBuilder<ZombieAi>& t) {
    t.field("alwaysHunt", &ZombieAi::alwaysHunt)
        .field("noticeRange", &ZombieAi::noticeRange)
        .field("walkSpeed", &ZombieAi::walkSpeed)
        .field("runSpeed", &ZombieAi::runSpeed)
        .field("runDistance", &ZombieAi::runDistance)
        .field("turnSpeed", &ZombieAi::turnSpeed)
        .field("attackRange", &ZombieAi::attackRange)
        .field("attackInterval", &ZombieAi::attackInterval)
        .field("strikeDelay", &ZombieAi::strikeDelay)
        .field("attackDamage", &ZombieAi::attackDamage)
        .field("wanderRadius", &ZombieAi::wanderRadius)
        .field("state", &ZombieAi::state);
}

double ZombieAi::now() const { return gameObject().world()->time().time; }

void ZombieAi::onStart() {
    EnemyBrain::onStart();
    wanderTarget_ = home_;
    lookAgainAt_ = now() + Random::global().range(0.0f, kZombieLookInterval);
}

void ZombieAi::onUpdate() {
    if (!alive()) return;
    const float step = dt();
    if (step <= 0.0f) return;
    ShooterPlayer* player = livingPlayer();
    if (!player) {
        strikeAt_ = -1.0;
        state = ZombieState::Wander;
        wander(step);
        return;
    }
    if (state == ZombieState::Wander) {
        bool sensed = alwaysHunt || heardPlayer().has_value();
        if (EnemyHealth* h = health(); h && h->takeAlarm()) sensed = true;
        if (!sensed && now() >= lookAgainAt_) {
            lookAgainAt_ = now() + kZombieLookInterval;
            sensed = glm::distance(eyePosition(), player->eyePosition()) <= noticeRange &&
                     lineOfSight(eyePosition(), player->eyePosition());
        }
        if (sensed) state = ZombieState::Hunt;
    }
    switch (state) {
    case ZombieState::Wander: wander(step); break;
    case ZombieState::Hunt: hunt(*player, step); break;
    case ZombieState::Attack: attack(*player, step); break;
    }
}

void ZombieAi::wander(float dt) {
    GameObject& self = gameObject();
    if (wanderRadius <= 0.0f) {
        steering_.stand(self, dt);
        animate("Idle");
        return;
    }
    if (flatDistance(self.position(), wanderTarget_) < 0.5f) {
        const glm::vec3 r = Random::global().insideUnitSphere() * wanderRadius;
        wanderTarget_ = home_ + glm::vec3(r.x, 0.0f, r.z);
    }
    steering_.moveToward(self, wanderTarget_, walkSpeed * 0.6f, turnSpeed * 0.5f, dt);
    animate("Walk");
}

void ZombieAi::hunt(ShooterPlayer& player, float dt) {
    GameObject& self = gameObject();
    const glm::vec3 feet = player.body() ? player.body()->position() : player.eyePosition();
    const float distance = flatDistance(self.position(), feet);
    if (distance <= attackRange) {
        state = ZombieState::Attack;
        attack(player, dt);
        return;
    }
    const bool running = distance <= runDistance;
    steering_.moveToward(self, feet, running ? runSpeed : walkSpeed, turnSpeed, dt);
    animate(running ? "Run" : "Walk");
}

void ZombieAi::attack(ShooterPlayer& player, float dt) {
    GameObject& self = gameObject();
    const glm::vec3 feet = player.body() ? player.body()->position() : player.eyePosition();
    const float distance = flatDistance(self.position(), feet);
    steering_.stand(self, dt);
    EnemySteering::face(self, feet, turnSpeed, dt);
    if (strikeAt_ >= 0.0 && now() >= strikeAt_) {
        strikeAt_ = -1.0;
        if (distance <= attackRange + kReachSlack) player.ApplyDamage(attackDamage);
    }
    if (strikeAt_ >= 0.0) return; // the blow is on its way
    if (distance > attackRange + kReachSlack) {
        state = ZombieState::Hunt;
        return;
    }
    if (now() >= nextAttackAt_) {
        animate("Attack", true);
        strikeAt_ = now() + strikeDelay;
        nextAttackAt_ = now() + attackInterval;
    }
}

} // namespace rl
