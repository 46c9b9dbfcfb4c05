/*
 * Runs a soldier as three states: patrol, search and engage. On each thinking frame it senses the
 * player, follow turns the awareness into a state, and the matching behaviour acts for the seconds
 * of that step. Patrol and search both walk to target_, which follow points at home when patrol
 * resumes and at the last known place when news sends the soldier elsewhere. Engage closes in,
 * turns and waits for its timers, then shootAtPlayer settles the shot by chance, with no
 * projectile.
 */
#include "platform/kits/enemyai/SoldierAi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/enemyai/PatrolRoute.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"
#include "platform/render/scene/ParticleEmitter.h"

namespace rl {

RL_DEFINE_COMPONENT(SoldierAi)

namespace {

constexpr float kLoseSightAfter = 2.5f; // seconds unseen before it goes looking
constexpr float kAimTolerance = 12.0f;  // degrees off the player it still fires
constexpr float kArrived = 0.6f;
constexpr float kSearchFrom = 10.0f;     // metres from the last known place it looks from
constexpr float kSearchTo = 35.0f;

} // namespace

void SoldierAi::reflect(TypeBuilder<SoldierAi>& t) {
    t.field("damage", &SoldierAi::damage)
        .field("burstShots", &SoldierAi::burstShots)
        .field("shotInterval", &SoldierAi::shotInterval)
        .field("burstPause", &SoldierAi::burstPause)
        .field("accuracy", &SoldierAi::accuracy)
        .field("accurateRange", &SoldierAi::accurateRange)
        .field("minimumAccuracy", &SoldierAi::minimumAccuracy)
        .field("maximumRange", &SoldierAi::maximumRange)
        .field("firstShotFactor", &SoldierAi::firstShotFactor)
        .field("settleSeconds", &SoldierAi::settleSeconds)
        .field("advanceRange", &SoldierAi::advanceRange)
        .field("walkSpeed", &SoldierAi::walkSpeed)
        .field("runSpeed", &SoldierAi::runSpeed)
        .field("turnSpeed", &SoldierAi::turnSpeed)
        .field("patrolRadius", &SoldierAi::patrolRadius)
        .field("patrolPoints", &SoldierAi::patrolPoints)
        .field("routeReach", &SoldierAi::routeReach)
        .field("muzzleFlash", &SoldierAi::muzzleFlash)
        .field("gun", &SoldierAi::gun)
        .field("state", &SoldierAi::state);
}

double SoldierAi::now() const { return gameObject().world()->time().time; }

// The values go in by position, so their order must match the one sight::Marksman takes.
sight::Marksman SoldierAi::marksman() const {
    return {accuracy, accurateRange, minimumAccuracy, maximumRange, firstShotFactor, settleSeconds};
}

float SoldierAi::hitChance(float distance, float secondsFiring) const {
    return sight::hitChance(marksman(), distance, secondsFiring);
}

void SoldierAi::onStart() {
    // Goes first because it sets home_, which the first target and the route claim below start
    // from.
    EnemyBrain::onStart();
    target_ = home_;
    if (patrolPoints.empty() && routeReach > 0.0f) {
        PatrolRoute::Claim route = PatrolRoute::claimNearest(*gameObject().world(), home_, routeReach, gameObject());
        patrolPoints = std::move(route.points);
        // The walk begins at the route's nearest point rather than its first; an empty claim gives
        // index 0 and leaves the soldier to wander by patrolRadius.
        patrolIndex_ = static_cast<int>(route.start);
    }
    // The random first pause keeps soldiers that start together from setting off together.
    pauseUntil_ = now() + Random::global().range(0.5f, 3.0f);
    shotsLeftInBurst_ = burstShots;
}

void SoldierAi::onUpdate() {
    if (!alive()) return;
    const float step = stepThisFrame();
    // On a skipped frame nothing is sensed, moved or fired; its time comes with the next step.
    if (step <= 0.0f) return;
    PlayerPresence* player = sense();
    const EnemyAwareness* a = awareness();
    if (!a) return;
    follow(*a);
    // follow goes by the awareness alone and can choose Engage when there is no player. engage is
    // given a reference, so the state must change before the switch dereferences the pointer.
    if (state == SoldierState::Engage && !player) state = SoldierState::Search;
    switch (state) {
    case SoldierState::Patrol: patrol(step); break;
    case SoldierState::Search: search(step); break;
    case SoldierState::Engage: engage(*player, *a, step); break;
    }
}

void SoldierAi::follow(const EnemyAwareness& a) {
    // Any difference from the value kept last time counts as news, and storing it on the next line
    // makes each change count once.
    const bool news = a.news() != news_;
    news_ = a.news();
    const SoldierState was = state;
    switch (a.state) {
    case Awareness::Unaware: state = SoldierState::Patrol; break;
    case Awareness::Suspicious: state = SoldierState::Search; break;
    case Awareness::Alerted:
        // Alerted but unseen for 1 second still engages; from 2.5 seconds on it searches.
        state = a.unseenSeconds() < kLoseSightAfter ? SoldierState::Engage : SoldierState::Search;
        break;
    }
    // A negative time means not firing, so the next engagement counts its firing time from zero
    // again.
    if (state != SoldierState::Engage) firingSince_ = -1.0;
    if (state == SoldierState::Patrol && was != SoldierState::Patrol) target_ = home_;
    // Entering a fight starts a full burst, whatever was left of the one broken off earlier.
    if (state == SoldierState::Engage && was != SoldierState::Engage) shotsLeftInBurst_ = burstShots;
    if (news || was == SoldierState::Patrol) {
        // Heard again near where it is already looking: it keeps looking round there.
        const bool elsewhere = was != SoldierState::Search || flatDistance(a.lastKnown(), lastKnown_) > kSearchTo;
        // The place is updated even when target_ is kept, so later search points are chosen round
        // the newest one. While already searching, news 20 metres from the old place changes only
        // this; news 40 metres away also sends the soldier straight there.
        lastKnown_ = a.lastKnown();
        if (state == SoldierState::Search && elsewhere) target_ = lastKnown_;
    }
}

void SoldierAi::patrol(float dt) {
    GameObject& self = gameObject();
    if (!patrolPoints.empty()) {
        // Wraps the index that arrival has moved past the end: with 4 points, 4 becomes 0. It also
        // keeps the index in range if the list has become shorter.
        patrolIndex_ %= static_cast<int>(patrolPoints.size());
        // A point whose object is gone leaves target_ as it was.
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
            // The height of the random offset is dropped, so the new point is level with home and
            // at most patrolRadius from it.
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
            // A point on a ring round the last known place: angle 0 with reach 20 lies 20 metres
            // along x from it. The height is that of the last known place, which does no harm
            // since arrival is judged on the ground plane.
            target_ = lastKnown_ + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * reach;
        }
        return;
    }
    pauseUntil_ = now();
    steering_.moveToward(self, target_, runSpeed, turnSpeed, dt);
    animate("Run");
}

void SoldierAi::engage(PlayerPresence& player, const EnemyAwareness& a, float dt) {
    GameObject& self = gameObject();
    const glm::vec3 at = player.presenceEye();
    // Beyond advanceRange the soldier only closes in and does not shoot; the turning is left to
    // moveToward.
    if (flatDistance(self.position(), at) > advanceRange) {
        steering_.moveToward(self, at, walkSpeed, turnSpeed, dt);
        animate("Walk");
        return;
    }
    steering_.stand(self, dt);
    // The angle left after this step's turn, so a soldier that swings to within 12 degrees can
    // fire in the same step.
    const float offAim = EnemySteering::face(self, at, turnSpeed, dt);
    // A shot's clip plays out; standing otherwise.
    if (std::strcmp(lastAnimation(), "Fire") != 0) animate("Idle");
    if (!a.readyToFire() || offAim > kAimTolerance || now() < nextShotAt_) return;
    // Set only once awareness, aim and timer all allow a shot, so the settling time runs from the
    // first shot and not from the first sighting.
    if (firingSince_ < 0.0) firingSince_ = now();
    shootAtPlayer();
    // With burstShots 3, two waits of shotInterval separate the shots, then a pause of 0.8 to 1.2
    // times burstPause follows. A value of 1 or less makes each shot a burst of its own.
    if (--shotsLeftInBurst_ > 0) {
        nextShotAt_ = now() + shotInterval;
    } else {
        shotsLeftInBurst_ = burstShots;
        nextShotAt_ = now() + burstPause * Random::global().range(0.8f, 1.2f);
    }
}

// Looks up the living player itself and returns whether the shot hit. With no living player it
// does nothing, not even the animation.
bool SoldierAi::shootAtPlayer() {
    PlayerPresence* player = livingPlayer();
    if (!player) return false;
    animate("Fire", true);
    if (GameObject* flash = muzzleFlash.get()) {
        if (auto* e = flash->getComponent<ParticleEmitter>(); e && e->isActiveAndEnabled()) e->Emit(6);
    }
    if (GameObject* g = gun.get()) {
        if (auto* s = g->getComponent<AudioSource>(); s && s->isActiveAndEnabled()) s->Play();
    }
    const float distance = glm::distance(eyePosition(), player->presenceEye());
    // The first shot of an engagement counts as 0 seconds of firing, as does a call made outside
    // one.
    const float firing = firingSince_ < 0.0 ? 0.0f : static_cast<float>(now() - firingSince_);
    // The flash and sound have already been started, so a miss looks and sounds like a hit. With a
    // chance of 0.3, a draw of 0.2 hits and one of 0.5 misses.
    const bool hit = Random::global().value() < hitChance(distance, firing);
    if (hit) player->hurtByEnemy(damage, eyePosition());
    return hit;
}

} // namespace rl
