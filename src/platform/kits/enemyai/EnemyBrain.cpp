#include "platform/kits/enemyai/EnemyBrain.h"

#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/shooter/GunfireNoise.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

void EnemyBrain::onStart() {
    EnemySteering::settle(gameObject());
    home_ = gameObject().position();
    heardSerial_ = GunfireNoise::latestSerial();
}

ShooterPlayer* EnemyBrain::livingPlayer() const {
    if (!player_) player_ = gameObject().world()->findComponent<ShooterPlayer>();
    ShooterPlayer* p = player_.get();
    return p && !p->isDead() && p->gameObject().activeInHierarchy() ? p : nullptr;
}

EnemyHealth* EnemyBrain::health() const { return gameObject().getComponent<EnemyHealth>(); }

bool EnemyBrain::alive() const {
    const EnemyHealth* h = health();
    return h ? h->alive : true;
}

glm::vec3 EnemyBrain::eyePosition() const { return gameObject().position() + glm::vec3(0, kEyeHeight, 0); }

float EnemyBrain::flatDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.z * d.z);
}

bool EnemyBrain::lineOfSight(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    const float distance = glm::length(d);
    if (distance < 1e-4f) return true;
    const auto hit = PhysicsWorld::current().raycast(from, d, distance, kit::kSightMask);
    return !hit || hit->distance >= distance - 0.25f;
}

void EnemyBrain::animate(const char* trigger, bool always) {
    if (!always && std::strcmp(trigger, animation_) == 0) return;
    animation_ = trigger;
    if (auto* animator = gameObject().getComponent<Animator>(); animator && animator->isActiveAndEnabled()) {
        animator->SetTrigger(trigger);
    }
}

std::optional<glm::vec3> EnemyBrain::heardPlayer() {
    const std::optional<Noise> n = GunfireNoise::heardSince(eyePosition(), heardSerial_);
    if (!n) return std::nullopt;
    return n->source;
}

float EnemyBrain::dt() const { return gameObject().world()->time().deltaTime; }

} // namespace rl
