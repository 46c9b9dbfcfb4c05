#include "platform/kits/shooter/ClearBot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/ClearShot.h"
#include "platform/kits/shooter/KitControls.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/Ballistics.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/kits/shooter/walkplan/WalkRoute.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

namespace {

constexpr float kAimFrom = 12.0f;         // metres: nearer than this, fire from the hip
constexpr float kTargetRadius = 0.1f;     // metres of the aim point it must be on
constexpr float kHipTargetSize = 0.35f;   // a spread cone this wide at the target still hits
constexpr float kHeadTargetSize = 0.2f;   // the same for a head
constexpr float kMeleeReach = 1.2f;
constexpr float kStuckAfter = 0.6f;       // seconds of no headway
constexpr float kGiveUpSideSeconds = 6.0f; // sidestepping this long: try the other side
constexpr float kProbeHeight = 0.9f;      // the bot looks for walls at its waist
constexpr float kDrawOutAfter = 6.0f;     // seconds with nobody in sight before it fires to draw them out
constexpr float kDrawOutEvery = 3.0f;
constexpr float kProbeLength = 2.0f;
constexpr float kWalkWhenWithin = 60.0f;  // degrees: facing this close, it walks on
constexpr float kHoldBreathFrom = 80.0f;  // metres
constexpr float kPassOverAfter = 4.0f;    // seconds on a target without a shot
constexpr float kStillBelow = 0.3f;       // metres a second: a target slower than this stands

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.z * d.z);
}

// Aimed at the head (not the chest, which is all that shows of him).
bool atHead(const glm::vec3& point, const KitEnemy& enemy) { return glm::distance(point, enemy.headPoint()) < 1e-3f; }

} // namespace

ClearBot::Status ClearBot::think(float frameSeconds) {
    ShooterPlayer* player = world_.findComponent<ShooterPlayer>();
    if (!player) return Status::NoPlayer;
    if (player->isDead()) return Status::PlayerDead;
    if (livingEnemies(world_).empty()) return Status::Cleared;
    WeaponSet* set = player->weaponSet();
    if (!set || !set->mouseLook()) return Status::NoPlayer;

    manageWeapon(*set);
    const Target target = pickTarget(set->aimOrigin(), true);
    if (target.enemy) {
        engage(*set, target, frameSeconds);
    } else {
        approach(*set, *player, frameSeconds);
    }
    return Status::Playing;
}

void ClearBot::afterFrame() {
    for (const std::string& key : tapped_) {
        if (!held_.count(key)) world_.input().releaseKey(key);
    }
    tapped_.clear();
}

void ClearBot::releaseAll() {
    afterFrame();
    for (const std::string& key : held_) world_.input().releaseKey(key);
    held_.clear();
}

void ClearBot::hold(const std::string& key, bool on) {
    if (on && held_.insert(key).second) world_.input().pressKey(key);
    if (!on && held_.erase(key) > 0) world_.input().releaseKey(key);
}

void ClearBot::tap(const std::string& key) {
    if (held_.count(key)) return;
    world_.input().pressKey(key);
    tapped_.insert(key);
}

// --------------------------------------------------------------- choices

ClearBot::Target ClearBot::pickTarget(const glm::vec3& eye, bool wantHead) const {
    std::vector<KitEnemy*> enemies = livingEnemies(world_);
    std::sort(enemies.begin(), enemies.end(), [&](const KitEnemy* a, const KitEnemy* b) {
        return glm::distance(eye, a->chestPoint()) < glm::distance(eye, b->chestPoint());
    });
    for (KitEnemy* e : enemies) {
        if (const auto it = passedOver_.find(e); it != passedOver_.end() && world_.time().time < it->second) continue;
        const glm::vec3 first = wantHead ? e->headPoint() : e->chestPoint();
        const glm::vec3 second = wantHead ? e->chestPoint() : e->headPoint();
        for (const glm::vec3& p : {first, second}) {
            if (clearShot(eye, *e, p)) return {e, p, glm::distance(eye, p)};
        }
    }
    return {};
}

void ClearBot::manageWeapon(WeaponSet& set) {
    const Weapon* w = set.current();
    if (!w || w->reloading()) return;
    if (w->kind == WeaponKind::Gun && w->bulletsLeft == 0 && w->ammo > 0) {
        tap("r");
        return;
    }
    if (w->kind == WeaponKind::Gun && w->hasRounds()) return;
    // Empty, a grenade or bare hands: the loaded gun with the most rounds, else hands.
    int best = -1;
    int bestRounds = 0;
    int hands = -1;
    for (int i : set.carriedOrder()) {
        const Weapon* c = set.weapon(i);
        if (c->kind == WeaponKind::Melee && hands < 0) hands = i;
        if (c->kind == WeaponKind::Gun && c->ammo + c->bulletsLeft > bestRounds) {
            best = i;
            bestRounds = c->ammo + c->bulletsLeft;
        }
    }
    if (best < 0) best = hands;
    if (best < 0 || best == set.currentWeapon) return;
    if (const std::string key = set.keyForWeapon(best); !key.empty()) {
        tap(key);
    } else if (set.owned(best)) {
        // No key of its own (a third rifle): step through the owned weapons.
        const std::vector<std::string> next = kitControls().inputsOf("nextWeapon");
        if (!next.empty()) tap(next.front());
    }
}

// --------------------------------------------------------------- actions

float ClearBot::turnToward(WeaponSet& set, const glm::vec3& point, float frameSeconds, bool level,
                           float degreesPerSecond, bool againstDrift) {
    MouseLook& look = *set.mouseLook();
    const glm::vec3 d = point - set.aimOrigin();
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float targetYaw = glm::degrees(std::atan2(d.x, d.z));
    const float targetPitch = level ? 0.0f : glm::degrees(std::atan2(d.y, flat));
    // An expert aims against the drift of an aimed gun, which moves the view off the point of aim.
    const float driftYaw = againstDrift ? look.offsetYaw() : 0.0f;
    const float driftPitch = againstDrift ? look.offsetPitch() : 0.0f;
    const float dYaw = std::remainder(targetYaw - look.yaw() - driftYaw, 360.0f);
    const float dPitch = targetPitch - look.pitch() - driftPitch;
    const float maxTurn = degreesPerSecond * frameSeconds;
    const float yaw = std::clamp(dYaw, -maxTurn, maxTurn);
    const float pitch = std::clamp(dPitch, -maxTurn, maxTurn);
    const float perPixel = look.degreesPerPixel();
    if (perPixel <= 0.0f) return 180.0f;
    world_.input().addMouseDelta({yaw / perPixel, -pitch / perPixel});
    return std::hypot(dYaw - yaw, dPitch - pitch);
}

glm::vec3 ClearBot::aimPoint(const WeaponSet& set, const Target& target, float frameSeconds) {
    // The target's walk since the last frame (its body's, not the aim point's,
    // which jumps between head and chest): a flying round is sent where it will be.
    const glm::vec3 body = target.enemy->enemyObject().position();
    glm::vec3 velocity(0.0f);
    if (target.enemy == lastTarget_ && frameSeconds > 0.0f) velocity = (body - lastTargetPoint_) / frameSeconds;
    lastTarget_ = target.enemy;
    lastTargetPoint_ = body;
    targetSpeed_ = glm::length(velocity);
    const Weapon* w = set.current();
    const auto* flights = set.gameObject().getComponent<BulletFlights>();
    const float speed = w ? w->profile.muzzleVelocity : 0.0f;
    if (!w || w->kind != WeaponKind::Gun || speed <= 0.0f || !flights) return target.point;
    const glm::vec3 eye = set.aimOrigin();
    const glm::vec3 ahead = target.point + velocity * ballistics::travelTime(target.distance, speed);
    // Held over for the drop and into the wind: the expert knows both exactly.
    return eye + ballistics::aimToHit(eye, ahead, speed, flights->wind()) * target.distance;
}

bool ClearBot::roundWouldLand(const WeaponSet& set, const Target& target) const {
    const Weapon* w = set.current();
    if (!w || w->kind != WeaponKind::Gun) return true;
    const glm::vec3 eye = set.aimOrigin();
    const glm::vec3 view = set.aimDirection(); // drift and recoil included
    std::optional<RayHit> hit;
    const auto* flights = set.gameObject().getComponent<BulletFlights>();
    if (w->profile.muzzleVelocity > 0.0f && flights) {
        hit = flights->forecast(eye, view, w->profile.muzzleVelocity, w->range, w->falloff()).hit;
    } else {
        hit = castRound(eye, view, w->range);
    }
    if (!hit || !hit->object) return false;
    const DamageReceiver* r = findDamageReceiver(*hit->object);
    return r && r->owner() == target.enemy;
}

void ClearBot::engage(WeaponSet& set, const Target& target, float frameSeconds) {
    const Weapon* w = set.current();
    for (const char* key : {"a", "d"}) hold(key, false);
    stuckSeconds_ = 0.0f;
    sidestepSeconds_ = 0.0f;
    unseenSeconds_ = 0.0f;
    // An automatic's scattered rounds strike the body of a head they are sent at
    // (where only head shots count, that loses): at a head it aims, closes in
    // and fires one round at a time.
    const bool headAim = w && w->kind == WeaponKind::Gun && w->automatic && atHead(target.point, *target.enemy);
    const bool wantAim = w && w->kind == WeaponKind::Gun && (target.distance > kAimFrom || headAim);
    hold("mouse1", wantAim);
    // Through a scope, far off: the breath held while the shot is taken.
    hold("left shift", wantAim && w->scoped() && target.distance > kHoldBreathFrom);
    const float offTarget = turnToward(set, aimPoint(set, target, frameSeconds), frameSeconds, false, kTurnRate, true);

    // Closes in while its weapon scatters wider than the target at this range;
    // with an automatic it fires at a head only from there (see headAim).
    float goodRange = kMeleeReach;
    if (w && w->kind == WeaponKind::Gun) {
        const float cone = std::max(wantAim ? w->aimedSpread : w->spread, 0.01f);
        const float size = headAim ? kHeadTargetSize : kHipTargetSize;
        goodRange = std::min(size / std::tan(glm::radians(cone)), w->range * 0.9f);
    }
    hold("w", target.distance > goodRange);

    const float tolerance = glm::degrees(std::atan2(kTargetRadius, std::max(target.distance, 0.1f)));
    const bool inReach = !w || w->kind != WeaponKind::Melee || target.distance <= kMeleeReach + 0.4f;
    const bool canFire = w && w->hasRounds() && !w->reloading() && (!wantAim || w->aiming()) && inReach &&
                         (!headAim || target.distance <= goodRange);
    // A still target is checked against the round's whole path; a walking one
    // is led, so the path meets him where he will be, not where he stands.
    const bool walking = targetSpeed_ > kStillBelow;
    const bool onTarget = offTarget <= tolerance && (walking || roundWouldLand(set, target));
    // A target it cannot land a round on from here (a sliver behind cover that
    // a drifting view or a falling round misses) is left a while: it walks on.
    if (target.enemy != engaged_) {
        engaged_ = target.enemy;
        sinceShot_ = 0.0f;
    }
    sinceShot_ += frameSeconds;
    if (sinceShot_ > kPassOverAfter) {
        passedOver_[target.enemy] = world_.time().time + kPassOverAfter;
        sinceShot_ = 0.0f;
    }
    // A rifle round on its way to this target: see it land before sending the next.
    const double now = world_.time().time;
    const bool roundOnItsWay = target.enemy == shotAt_ && now < shotLandsAt_;
    const float speed = w ? w->profile.muzzleVelocity : 0.0f;
    auto sent = [&] {
        shotAt_ = target.enemy;
        shotLandsAt_ = now + ballistics::travelTime(target.distance, speed) + frameSeconds;
    };
    // At a head, an automatic fires one round at a time too: a burst climbs and scatters onto the body.
    if (w && w->kind == WeaponKind::Gun && w->automatic && !headAim) {
        const bool firing = onTarget && canFire && !roundOnItsWay;
        hold("mouse0", firing);
        if (firing) sinceShot_ = 0.0f;
        if (firing && speed > 0.0f) sent();
        return;
    }
    hold("mouse0", false);
    // One pull at a time: the trigger goes up for a frame between shots.
    const bool pull = onTarget && canFire && w->ready() && !triggerWasDown_ && !roundOnItsWay;
    if (pull) {
        tap("mouse0");
        sinceShot_ = 0.0f;
        if (speed > 0.0f) sent();
    }
    triggerWasDown_ = pull;
}

void ClearBot::approach(WeaponSet& set, const ShooterPlayer& player, float frameSeconds) {
    hold("mouse1", false);
    hold("mouse0", false);
    triggerWasDown_ = false;
    const GameObject* body = player.body();
    const glm::vec3 here = body ? body->position() : set.aimOrigin();
    std::vector<KitEnemy*> enemies = livingEnemies(world_);
    const auto nearest = std::min_element(enemies.begin(), enemies.end(), [&](const KitEnemy* a, const KitEnemy* b) {
        return flatDistance(here, a->enemyObject().position()) < flatDistance(here, b->enemyObject().position());
    });
    if (nearest == enemies.end()) return;

    // Nobody in sight for a while: a round into the cover near the nearest
    // enemy draws him out (he hears it strike and comes looking).
    unseenSeconds_ += frameSeconds;
    const Weapon* w = set.current();
    if (unseenSeconds_ > kDrawOutAfter && w && w->kind == WeaponKind::Gun && w->hasRounds()) {
        for (const char* key : {"w", "a", "d", "left shift"}) hold(key, false);
        const float offTarget = turnToward(set, (*nearest)->chestPoint(), frameSeconds, false);
        if (offTarget < 0.5f && w->ready() && !w->reloading()) {
            tap("mouse0");
            unseenSeconds_ = kDrawOutAfter - kDrawOutEvery;
        }
        return;
    }
    walkToward(set, player, (*nearest)->chestPoint(), frameSeconds);
}

void ClearBot::walkToward(WeaponSet& set, const ShooterPlayer& player, const glm::vec3& point, float frameSeconds,
                          float degreesPerSecond) {
    const GameObject* body = player.body();
    const glm::vec3 here = body ? body->position() : set.aimOrigin();
    // A wall between: the way round it (a yard's gate), not along it.
    const float offCourse = turnToward(set, route_.next(here, point, frameSeconds), frameSeconds, true, degreesPerSecond);
    const bool walking = offCourse < kWalkWhenWithin;

    // Something in the way: step sideways along it (keeping to one side) until the way ahead is open.
    glm::vec3 ahead = set.aimDirection();
    ahead.y = 0.0f;
    ahead = glm::length(ahead) > 1e-5f ? glm::normalize(ahead) : glm::vec3(0, 0, 1);
    const glm::vec3 right(ahead.z, 0.0f, -ahead.x);
    const bool blocked = walking && wallAhead(here, ahead);
    if (blocked) {
        sidestepSeconds_ += frameSeconds;
        if (sidestepSeconds_ > kGiveUpSideSeconds || wallAhead(here, right * static_cast<float>(side_))) {
            side_ = -side_;
            sidestepSeconds_ = 0.0f;
        }
    } else {
        sidestepSeconds_ = 0.0f;
    }
    // No headway at all (a corner, a step too high): jump and try the other way.
    const bool moving = walking || blocked;
    if (moving && flatDistance(here, lastPosition_) < 0.01f) {
        stuckSeconds_ += frameSeconds;
    } else {
        stuckSeconds_ = 0.0f;
    }
    lastPosition_ = here;
    if (stuckSeconds_ > kStuckAfter) {
        stuckSeconds_ = 0.0f;
        side_ = -side_;
        tap("space");
    }
    hold(side_ > 0 ? "d" : "a", blocked);
    hold(side_ > 0 ? "a" : "d", false);
    hold("w", walking && !blocked);
    hold("left shift", moving);
}

bool ClearBot::wallAhead(const glm::vec3& feet, const glm::vec3& direction) const {
    return PhysicsWorld::current()
        .raycast(feet + glm::vec3(0, kProbeHeight, 0), direction, kProbeLength, kit::kSightMask | layerBit(kit::kEnemyBodyLayer))
        .has_value();
}

} // namespace rl
