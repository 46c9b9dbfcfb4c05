#include "platform/kits/enemyai/SoldierAi.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/render/scene/ParticleEmitter.h"

namespace rl {

RL_DEFINE_COMPONENT(SoldierAi)

namespace {

constexpr float kSoldierLookInterval = 0.2f;   // seconds between line-of-sight tests
constexpr float kLoseSightAfter = 2.5f; // seconds unseen before it goes looking
constexpr float kAimTolerance = 12.0f;  // degrees off the player it still fires
constexpr float kArrived = 0.6f;
constexpr float kSearchFrom = 10.0f;     // metres from the last known place it looks from
constexpr float kSearchTo = 35.0f;


} // namespace

void SoldierAi::reflect(TypeBuilder<SoldierAi>& t) {
    t.field("sightRange", &SoldierAi::sightRange)
        .field("fieldOfView", &SoldierAi::fieldOfView)
        .field("closeRange", &SoldierAi::closeRange)
        .field("reactionTime", &SoldierAi::reactionTime)
        .field("damage", &SoldierAi::damage)
        .field("burstShots", &SoldierAi::burstShots)
        .field("shotInterval", &SoldierAi::shotInterval)
        .field("burstPause", &SoldierAi::burstPause)
        .field("accuracy", &SoldierAi::accuracy)
        .field("accurateRange", &SoldierAi::accurateRange)
        .field("minimumAccuracy", &SoldierAi::minimumAccuracy)
        .field("maximumRange", &SoldierAi::maximumRange)
        .field("advanceRange", &SoldierAi::advanceRange)
        .field("walkSpeed", &SoldierAi::walkSpeed)
        .field("runSpeed", &SoldierAi::runSpeed)
        .field("turnSpeed", &SoldierAi::turnSpeed)
        .field("patrolRadius", &SoldierAi::patrolRadius)
        .field("patrolPoints", &SoldierAi::patrolPoints)
        .field("searchSeconds", &SoldierAi::searchSeconds)
        .field("muzzleFlash", &SoldierAi::muzzleFlash)
        .field("gun", &SoldierAi::gun)
        .field("state", &SoldierAi::state);
}

double SoldierAi::now() const { return gameObject().world()->time().time; }

float SoldierAi::hitChance(float distance) const {
    if (distance <= accurateRange) return accuracy;
    const float span = std::max(maximumRange - accurateRange, 1e-3f);
    const float t = std::clamp((distance - accurateRange) / span, 0.0f, 1.0f);
    return accuracy + (minimumAccuracy - accuracy) * t;
}

void SoldierAi::onStart() {
    EnemyBrain::onStart();
    target_ = home_;
    // Staggered, so a squad does not test its sight lines in the same frame.
    lookAgainAt_ = now() + Random::global().range(0.0f, kSoldierLookInterval);
    pauseUntil_ = now() + Random::global().range(0.5f, 3.0f);
    shotsLeftInBurst_ = burstShots;
}

void SoldierAi::onUpdate() {
    if (!alive()) return;
    const float step = dt();
    if (step <= 0.0f) return;
    ShooterPlayer* player = livingPlayer();
    if (const auto heard = heardPlayer()) notice(*heard, false);
    if (EnemyHealth* h = health()) {
        if (const auto from = h->takeAlarm()) notice(*from, false);
    }
    if (!player) {
        seen_ = false;
        if (state == SoldierState::Engage) state = SoldierState::Patrol;
    } else if (now() >= lookAgainAt_) {
        lookAgainAt_ = now() + kSoldierLookInterval;
        seen_ = seesPlayer(*player);
        if (seen_) notice(player->eyePosition(), true);
    }
    switch (state) {
    case SoldierState::Patrol: patrol(step); break;
    case SoldierState::Search: search(step); break;
    case SoldierState::Engage: engage(*player, step); break;
    }
}

bool SoldierAi::seesPlayer(const ShooterPlayer& player) {
    const glm::vec3 eye = eyePosition();
    const glm::vec3 target = player.eyePosition();
    const glm::vec3 d = target - eye;
    const float distance = glm::length(d);
    if (distance > sightRange) return false;
    if (distance > closeRange && state != SoldierState::Engage) {
        glm::vec3 f = gameObject().forward();
        f.y = 0.0f;
        glm::vec3 flat(d.x, 0.0f, d.z);
        if (glm::length(f) > 1e-5f && glm::length(flat) > 1e-5f) {
            const float cosine = glm::dot(glm::normalize(f), glm::normalize(flat));
            if (cosine < std::cos(glm::radians(fieldOfView * 0.5f))) return false;
        }
    }
    return lineOfSight(eye, target);
}

void SoldierAi::notice(const glm::vec3& where, bool seen) {
    if (seen) {
        lastKnown_ = where;
        unseenSeconds_ = 0.0f;
        if (state != SoldierState::Engage) {
            state = SoldierState::Engage;
            reactAt_ = now() + reactionTime;
            shotsLeftInBurst_ = burstShots;
        }
        return;
    }
    // Heard again near where it is already looking: it keeps looking round there.
    const bool elsewhere = state != SoldierState::Search || flatDistance(where, lastKnown_) > kSearchTo;
    lastKnown_ = where;
    if (state == SoldierState::Engage) return;
    state = SoldierState::Search;
    const double until = now() + searchSeconds + flatDistance(gameObject().position(), where) / std::max(runSpeed, 0.1f);
    searchUntil_ = std::max(searchUntil_, until);
    if (elsewhere) target_ = where;
}

void SoldierAi::patrol(float dt) {
    GameObject& self = gameObject();
    if (!patrolPoints.empty()) {
        patrolIndex_ %= static_cast<int>(patrolPoints.size());
        if (const GameObject* p = patrolPoints[static_cast<std::size_t>(patrolIndex_)].get()) target_ = p->position();
    }
    const bool wanders = !patrolPoints.empty() || patrolRadius > 0.0f;
    if (!wanders || now() < pauseUntil_) {
        steering_.stand(self, dt);
        animate("Idle");
        return;
    }
    if (flatDistance(self.position(), target_) < kArrived) {
        pauseUntil_ = now() + Random::global().range(1.5f, 4.0f);
        if (!patrolPoints.empty()) {
            ++patrolIndex_;
        } else {
            const glm::vec3 r = Random::global().insideUnitSphere() * patrolRadius;
            target_ = home_ + glm::vec3(r.x, 0.0f, r.z);
        }
        steering_.stand(self, dt);
        animate("Idle");
        return;
    }
    steering_.moveToward(self, target_, walkSpeed, turnSpeed, dt);
    animate("Walk");
}

void SoldierAi::search(float dt) {
    GameObject& self = gameObject();
    if (now() > searchUntil_) {
        state = SoldierState::Patrol;
        target_ = home_;
        return;
    }
    if (flatDistance(self.position(), target_) < 1.5f) {
        // Nobody here: look about, then try somewhere close by (he may be above,
        // or just round a corner).
        steering_.stand(self, dt);
        EnemySteering::face(self, lastKnown_, turnSpeed * 0.5f, dt);
        animate("Idle");
        if (now() >= pauseUntil_) {
            pauseUntil_ = now() + Random::global().range(1.0f, 2.5f);
            // Some way off: from right below a roost or a wall one sees nothing.
            const float angle = Random::global().range(0.0f, 6.2831853f);
            const float reach = Random::global().range(kSearchFrom, kSearchTo);
            target_ = lastKnown_ + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * reach;
        }
        return;
    }
    pauseUntil_ = now();
    steering_.moveToward(self, target_, runSpeed, turnSpeed, dt);
    animate("Run");
}

void SoldierAi::engage(ShooterPlayer& player, float dt) {
    GameObject& self = gameObject();
    if (!seen_) {
        unseenSeconds_ += dt;
        if (unseenSeconds_ > kLoseSightAfter) {
            state = SoldierState::Search;
            target_ = lastKnown_;
            searchUntil_ = now() + searchSeconds + flatDistance(self.position(), lastKnown_) / std::max(runSpeed, 0.1f);
            return;
        }
    }
    const glm::vec3 at = player.eyePosition();
    if (flatDistance(self.position(), at) > advanceRange) {
        steering_.moveToward(self, at, walkSpeed, turnSpeed, dt);
        animate("Walk");
        return;
    }
    steering_.stand(self, dt);
    const float offAim = EnemySteering::face(self, at, turnSpeed, dt);
    // A shot's clip plays out; standing otherwise.
    if (std::strcmp(lastAnimation(), "Fire") != 0) animate("Idle");
    if (!seen_ || now() < reactAt_ || offAim > kAimTolerance || now() < nextShotAt_) return;
    shootAtPlayer();
    if (--shotsLeftInBurst_ > 0) {
        nextShotAt_ = now() + shotInterval;
    } else {
        shotsLeftInBurst_ = burstShots;
        nextShotAt_ = now() + burstPause * Random::global().range(0.8f, 1.2f);
    }
}

bool SoldierAi::shootAtPlayer() {
    ShooterPlayer* player = livingPlayer();
    if (!player) return false;
    animate("Fire", true);
    if (GameObject* flash = muzzleFlash.get()) {
        if (auto* e = flash->getComponent<ParticleEmitter>(); e && e->isActiveAndEnabled()) e->Emit(6);
    }
    if (GameObject* g = gun.get()) {
        if (auto* s = g->getComponent<AudioSource>(); s && s->isActiveAndEnabled()) s->Play();
    }
    const float distance = glm::distance(eyePosition(), player->eyePosition());
    const bool hit = Random::global().value() < hitChance(distance);
    if (hit) player->ApplyDamage(damage);
    return hit;
}

} // namespace rl
