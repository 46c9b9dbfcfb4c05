/*
 * Supplies the steps a derived enemy behaviour builds its frame on. stepThisFrame decides whether
 * to think now and for how many seconds, sense feeds the perceived player to the awareness, and
 * animate passes on changed triggers. A derived onStart has to call the one here, which sets the
 * phase, the home position and the awareness. Lookups of the player and the awareness are cached
 * in mutable fields, so the const getters may fill them.
 */
#include "platform/kits/enemyai/EnemyBrain.h"

#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

namespace {

unsigned nextPhase = 0; // in creation order, so a run is the same every time

} // namespace

void EnemyBrain::onStart() {
    phase_ = nextPhase++;
    // Settling comes before home_ is read, so an enemy lifted out of something solid has the
    // lifted spot as its home.
    EnemySteering::settle(gameObject());
    home_ = gameObject().position();
    if (!awareness()) awareness_ = &gameObject().addComponent<EnemyAwareness>();
}

PlayerPresence* EnemyBrain::livingPlayer() const { return player_.get(*gameObject().world()); }

EnemyAwareness* EnemyBrain::awareness() const {
    if (!awareness_) awareness_ = gameObject().getComponent<EnemyAwareness>();
    return awareness_.get();
}

PlayerPresence* EnemyBrain::sense() {
    PlayerPresence* player = livingPlayer();
    if (EnemyAwareness* a = awareness()) a->sense(player);
    return player;
}

EnemyHealth* EnemyBrain::health() const { return health_.of(gameObject()); }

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
    // A hit in the last 0.25 of the ray is forgiven, so a point touching a wall still counts as
    // seen: over a distance of 10, a hit at 9.8 passes and one at 9.7 blocks.
    return !hit || hit->distance >= distance - 0.25f;
}

void EnemyBrain::animate(const char* trigger, bool always) {
    if (!always && std::strcmp(trigger, animation_) == 0) return;
    // Only the pointer is kept, so the text must outlive its use here, as a string literal does.
    animation_ = trigger;
    if (auto* animator = gameObject().getComponent<Animator>(); animator && animator->isActiveAndEnabled()) {
        animator->SetTrigger(trigger);
    }
}

float EnemyBrain::stepThisFrame() {
    pendingSeconds_ += gameObject().world()->time().deltaTime;
    ++frame_;
    unsigned every = 1;
    if (const PlayerPresence* p = livingPlayer()) {
        const float d = flatDistance(gameObject().position(), p->presenceFeet());
        every = d > kFarSlice ? 4u : d > kNearSlice ? 2u : 1u;
    }
    // With every = 4, phase_ 1 runs on frames 3, 7 and 11, and phase_ 2 on frames 2, 6 and 10. A
    // skipped frame leaves its time in pendingSeconds_ for the next step.
    if ((frame_ + phase_) % every != 0) return 0.0f;
    const float step = pendingSeconds_;
    pendingSeconds_ = 0.0f;
    return step;
}

} // namespace rl
