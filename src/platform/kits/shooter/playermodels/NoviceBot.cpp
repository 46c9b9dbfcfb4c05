/*
 * Plays one frame of a novice's game per think() call by working the controls through hands_. It
 * updates what it has seen, lets hands_ manage the weapon, then picks one of three courses:
 * engage() an enemy in sight, walk to where a remembered one was last seen, or seek() when it
 * knows of none. Settling time, aim error and scan progress carry over between frames, and each
 * course resets the state that another must begin afresh.
 */
#include "platform/kits/shooter/playermodels/NoviceBot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/view/AimSway.h"
#include "platform/render/scene/Camera.h"

namespace rl {

namespace {

constexpr float kOnAim = 0.05f;           // degrees from its aim point it fires at
constexpr float kSettlesWithin = 2.0f;    // degrees: near enough to begin settling
constexpr float kScanTurn = 360.0f;       // one full look round, then a walk
constexpr float kWalkStretch = 6.0f;      // seconds of walking between looks
constexpr float kWalkReach = 25.0f;       // metres it sets out to go
constexpr float kArrivedAt = 2.5f;        // metres from a place it walks to
constexpr float kNoviceMeleeReach = 1.6f;

float verticalFov(const WeaponSet& set) {
    const Camera* camera = set.camera();
    return camera ? camera->fieldOfView : 60.0f;
}

// The point `distance` along the direction from `eye` to `point`, turned by
// yaw and pitch offsets (degrees).
glm::vec3 offsetPoint(const glm::vec3& eye, const glm::vec3& point, float yawOffset, float pitchOffset) {
    const glm::vec3 d = point - eye;
    const float distance = glm::length(d);
    if (distance < 1e-4f) return point;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float yaw = std::atan2(d.x, d.z) + glm::radians(yawOffset);
    const float pitch = std::atan2(d.y, flat) + glm::radians(pitchOffset);
    const glm::vec3 dir(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
    return eye + dir * distance;
}

} // namespace

// One seed feeds both the aim errors and the walking directions, so an added or removed draw
// changes everything drawn after it.
NoviceBot::NoviceBot(World& world, std::uint32_t seed, bool headShots)
    : world_(world), hands_(world), random_(seed), headShots_(headShots) {}

float NoviceBot::normal() {
    // Box-Muller on the source's own uniform draws.
    const float u1 = std::max(random_.value(), 1e-7f);
    const float u2 = random_.value();
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(6.2831853f * u2);
}

void NoviceBot::drawAimError(float fov) {
    // The error scales with the view: 60 degrees gives a deviation of 1.2 degrees, a 10 degree
    // scope view 0.2.
    const float deviation = kAimErrorShare * fov;
    errorYaw_ = normal() * deviation;
    errorPitch_ = normal() * deviation;
}

ClearBot::Status NoviceBot::think(float frameSeconds) {
    ShooterPlayer* player = world_.findComponent<ShooterPlayer>();
    if (!player) return ClearBot::Status::NoPlayer;
    if (player->isDead()) return ClearBot::Status::PlayerDead;
    WeaponSet* set = player->weaponSet();
    if (!set || !set->mouseLook()) return ClearBot::Status::NoPlayer;
    if (livingEnemies(world_).empty()) {
        // Lets go of the keys it may still be holding from the last frame, or the player would
        // walk or fire on after the win.
        for (const char* key : {"w", "a", "d", "left shift", "mouse0", "mouse1"}) hands_.hold(key, false);
        return ClearBot::Status::Cleared;
    }

    sight_.look(world_, set->aimOrigin(), set->aimDirection(), verticalFov(*set), kViewAspect, frameSeconds);
    hands_.manageWeapon(*set);

    // The nearest enemy it can see now and knows; else the nearest it remembers.
    const glm::vec3 eye = set->aimOrigin();
    const NoviceSight::Known* best = nullptr;
    // A local copy, because best points into it until the end of the call.
    std::vector<NoviceSight::Known> known = sight_.known();
    for (const NoviceSight::Known& k : known) {
        // Sight outranks distance: an enemy in view at 80 m is chosen over one remembered at 10 m.
        // Among equals the nearer wins.
        if (!best || (k.inSight && !best->inSight) ||
            (k.inSight == best->inSight && glm::distance(eye, k.lastSeen) < glm::distance(eye, best->lastSeen))) {
            best = &k;
        }
    }
    if (best && best->inSight) {
        engage(*set, *best, frameSeconds);
    } else if (best) {
        // Forgetting the target makes the same enemy count as new when it reappears, with a fresh
        // settling time and aim error.
        target_ = nullptr;
        for (const char* key : {"mouse0", "mouse1"}) hands_.hold(key, false);
        hands_.walkToward(*set, *player, best->lastSeen, frameSeconds, kTurnRate);
    } else {
        target_ = nullptr;
        seek(*set, *player, frameSeconds);
    }
    return ClearBot::Status::Playing;
}

void NoviceBot::engage(WeaponSet& set, const NoviceSight::Known& target, float frameSeconds) {
    for (const char* key : {"w", "a", "d"}) hands_.hold(key, false);
    // A fight cancels any scan or walk under way, so the next seek() starts with a full look
    // round.
    scannedDegrees_ = 0.0f;
    walkSeconds_ = 0.0f;
    GameObject* enemyObject = target.enemy.get();
    // What it knows may include an enemy no longer alive; without a living match there is nothing
    // to aim at this frame.
    const KitEnemy* enemy = nullptr;
    for (KitEnemy* e : livingEnemies(world_)) {
        if (&e->enemyObject() == enemyObject) enemy = e;
    }
    if (!enemy) return;
    const Weapon* w = set.current();
    const glm::vec3 eye = set.aimOrigin();
    const bool gun = w && w->kind == WeaponKind::Gun;
    const glm::vec3 point = headShots_ ? enemy->headPoint() : enemy->chestPoint();
    const float distance = glm::distance(eye, point);
    const bool wantSights = gun && distance > kSightsBeyond;
    hands_.hold("mouse1", wantSights);

    // Settling and error belong to one target, so both start over when it changes.
    if (target_.get() != enemyObject) {
        target_ = enemyObject;
        settledFor_ = 0.0f;
        onTargetBefore_ = false;
        drawAimError(verticalFov(set));
    }
    const glm::vec3 aimPoint = offsetPoint(eye, point, errorYaw_, errorPitch_);
    const float off = hands_.turnToward(set, aimPoint, frameSeconds, false, kTurnRate);
    // This latches: once the view has come within 2 degrees, settling time keeps adding up even if
    // the aim drifts off again, until the target changes.
    if (off <= kSettlesWithin) onTargetBefore_ = true;
    if (onTargetBefore_) settledFor_ += frameSeconds;

    // Out of reach of the fists, it walks up.
    const bool melee = w && w->kind == WeaponKind::Melee;
    // It walks in until 1.6 m but may already strike from 2 m, so it can do both at once in
    // between.
    hands_.hold("w", melee && distance > kNoviceMeleeReach);

    // When sights are wanted, a shot waits until the weapon reports it is aiming.
    const bool ready = w && w->hasRounds() && !w->reloading() && w->ready() && (!wantSights || w->aiming()) &&
                       (!melee || distance <= kNoviceMeleeReach + 0.4f);
    // Through the scope it holds its breath while the game offers it (not
    // while the lungs refill after a hold).
    const AimSway* sway = AimSway::of(world_);
    const bool breathOffered =
        w && w->scoped() && sway && sway->breath().state() != steadiness::Breath::State::Recovering;
    hands_.hold("left shift", breathOffered);

    // A pull needs a frame without one before it, so even an automatic weapon gets separate
    // clicks. Later shots at the same target do not settle again, but the new error usually moves
    // the aim point, and the view must first come back within 0.05 degrees of it.
    const bool pull = settledFor_ >= kSettleSeconds && off <= kOnAim && ready && !triggerWasDown_;
    hands_.hold("mouse0", false);
    if (pull) {
        hands_.tap("mouse0");
        drawAimError(verticalFov(set)); // the next shot's error
    }
    triggerWasDown_ = pull;
}

void NoviceBot::seek(WeaponSet& set, const ShooterPlayer& player, float frameSeconds) {
    hands_.hold("mouse0", false);
    triggerWasDown_ = false;
    const Weapon* w = set.current();
    if (scannedDegrees_ < kScanTurn) {
        for (const char* key : {"w", "a", "d", "left shift"}) hands_.hold(key, false);
        hands_.hold("mouse1", w && w->hasScope());
        MouseLook& look = *set.mouseLook();
        const float turn = kScanRate * frameSeconds;
        const float perPixel = look.degreesPerPixel();
        const float pitch = -look.pitch(); // back toward the horizon
        if (perPixel > 0.0f) {
            // Degrees become mouse pixels: at 90 degrees a second a 0.02 s frame turns 1.8
            // degrees, or 18 pixels at 0.1 degrees each. The pitch correction is limited to the
            // same angle per frame.
            world_.input().addMouseDelta({turn / perPixel, -std::clamp(pitch, -turn, turn) / perPixel});
        }
        // Counts the turn asked for, not the one measured, so the scan ends after about 4 seconds
        // whatever the view did.
        scannedDegrees_ += turn;
        if (scannedDegrees_ >= kScanTurn) {
            // Somewhere over open ground, in a direction it picks.
            const float heading = random_.range(0.0f, 6.2831853f);
            const GameObject* body = player.body();
            // Without a body the eye serves as the starting place.
            const glm::vec3 here = body ? body->position() : set.aimOrigin();
            walkTo_ = here + glm::vec3(std::sin(heading), 0.0f, std::cos(heading)) * kWalkReach;
            walkSeconds_ = 0.0f;
        }
        return;
    }
    hands_.hold("mouse1", false);
    hands_.walkToward(set, player, walkTo_, frameSeconds, kTurnRate);
    walkSeconds_ += frameSeconds;
    const GameObject* body = player.body();
    const glm::vec3 here = body ? body->position() : set.aimOrigin();
    const glm::vec3 d = walkTo_ - here;
    // Height is left out of the distance, so a slope cannot keep it from arriving. The time limit
    // ends a walk that is blocked, and clearing the count starts the next scan.
    if (walkSeconds_ > kWalkStretch || std::sqrt(d.x * d.x + d.z * d.z) < kArrivedAt) scannedDegrees_ = 0.0f;
}

} // namespace rl
