/*
 * Runs the replay as a small state machine. consider() checks a newly sent round and, if it
 * qualifies, slows the clock, files a view request and sets the first pose. onLateUpdate() then
 * follows the round until it lands, hold() switches to a side view with a countdown, and finish()
 * undoes the clock, the request and the model. playing_ says whether a replay runs, and the sign
 * of holdLeft_ tells flight from hold. The camera is moved only through PlayerView.
 */
#include "platform/kits/shooter/view/BulletCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/kits/shooter/view/PlayerView.h"

namespace rl {

RL_DEFINE_COMPONENT(BulletCamera)

namespace {

constexpr const char* kRequest = "bulletcam";
constexpr float kBehind = 0.9f; // metres behind the round
constexpr float kAbove = 0.12f;
constexpr float kAside = 0.18f;
constexpr float kSkipGraceSeconds = 0.4f;

// Two points that coincide give no direction, so +Z is used instead of normalising a zero vector.
glm::quat facing(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 d = to - from;
    if (glm::length(d) < 1e-5f) d = {0, 0, 1};
    // The scene's cameras look along +Z: the rotation that turns +Z onto d, with +Y kept up.
    return glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0));
}

} // namespace

void BulletCamera::reflect(TypeBuilder<BulletCamera>& t) {
    t.field("playOnLastKill", &BulletCamera::playOnLastKill)
        .field("slowMotion", &BulletCamera::slowMotion)
        .field("longestSeconds", &BulletCamera::longestSeconds)
        .field("holdSeconds", &BulletCamera::holdSeconds)
        .field("fieldOfView", &BulletCamera::fieldOfView)
        .field("bulletModel", &BulletCamera::bulletModel)
        .op("Skip", &BulletCamera::Skip);
}

const BulletFlights* BulletCamera::flights() const { return gameObject().getComponent<BulletFlights>(); }

// The cheap tests come first, so the forecast is worked out only when a single enemy is left.
// Nothing is changed until every test has passed, so an early return leaves clock and view alone.
void BulletCamera::consider(const BulletFlights& flights, int flightId, const glm::vec3& origin,
                            const glm::vec3& direction, float muzzleVelocity, float range,
                            const ballistics::DamageFalloff& damage) {
    if (!playOnLastKill || playing_ || !isActiveAndEnabled()) return;
    World& w = *gameObject().world();
    const std::vector<KitEnemy*> living = livingEnemies(w);
    if (living.size() != 1) return;
    const BulletFlights::Forecast f = flights.forecast(origin, direction, muzzleVelocity, range, damage);
    if (!f.kills || !f.hit || !f.hit->object) return;
    const DamageReceiver* receiver = findDamageReceiver(*f.hit->object);
    // The forecast may kill something other than the last enemy, so the owner of the receiver that
    // is hit must be that very enemy.
    if (!receiver || receiver->owner() != living.front()) return;
    const BulletFlights::Flight* flight = flights.flight(flightId);
    PlayerView* view = PlayerView::of(w);
    if (!flight || !view) return;

    // The path is copied, so hold() can still use it without looking the flight up again.
    path_ = flight->path;
    flightId_ = flightId;
    hitPoint_ = f.hit->point;
    holdLeft_ = -1.0f;
    playing_ = true;
    started_ = false;
    // Slow enough to see, but never longer on screen than longestSeconds.
    const float scale = std::clamp(f.seconds / std::max(longestSeconds, 0.1f), slowMotion, 1.0f);
    // With the defaults, a 0.3 s flight keeps the scale of 0.2 and takes 1.5 s on screen, while a
    // 1 s flight gets 1 / 2.5 = 0.4 and takes 2.5 s. Flights of 2.5 s and up play at full speed.
    // slowMotion must not be above 1, the clamp's upper bound.
    w.setEffectScale(scale);
    view->request(kRequest, {ViewMode::BulletCam, viewPriority::BulletCam, fieldOfView});
    if (auto* set = gameObject().getComponent<WeaponSet>()) set->holdTrigger(0.0f);
    // PlayerView moves the camera only once it has a pose, so the first one is set together with
    // the request.
    follow(path_.origin, path_.velocity);
}

void BulletCamera::follow(const glm::vec3& at, const glm::vec3& velocity) {
    const glm::vec3 ahead = glm::length(velocity) > 1e-5f ? glm::normalize(velocity) : glm::vec3(0, 0, 1);
    glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), ahead);
    // A round going straight up or down has no level sideways direction, so world X is used.
    right = glm::length(right) > 1e-5f ? glm::normalize(right) : glm::vec3(1, 0, 0);
    const glm::vec3 eye = at - ahead * kBehind + glm::vec3(0, kAbove, 0) + right * kAside;
    // Aiming at a point 8 m further along, not at the round, keeps the round below and beside the
    // middle of the picture.
    if (PlayerView* view = PlayerView::of(*gameObject().world())) view->setPose(eye, facing(eye, at + ahead * 8.0f));
    if (GameObject* bullet = bulletModel.get()) {
        bullet->setActive(true);
        bullet->setPosition(at);
        bullet->setRotation(facing(at, at + ahead));
    }
}

void BulletCamera::hold() {
    holdLeft_ = holdSeconds;
    if (GameObject* bullet = bulletModel.get()) bullet->setActive(false);
    // From the side, a little above: the hit and the fall in one picture.
    const glm::vec3 ahead = glm::normalize(glm::length(path_.velocity) > 1e-5f ? path_.velocity : glm::vec3(0, 0, 1));
    glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), ahead);
    right = glm::length(right) > 1e-5f ? glm::normalize(right) : glm::vec3(1, 0, 0);
    // The eye stands 3 m back from the hit, 1.6 m aside and 0.5 m up. "Back" follows the velocity
    // at launch, not at impact.
    const glm::vec3 eye = hitPoint_ - ahead * 3.0f + right * 1.6f + glm::vec3(0, 0.5f, 0);
    if (PlayerView* view = PlayerView::of(*gameObject().world())) view->setPose(eye, facing(eye, hitPoint_));
}

// Every way out of a replay ends here. The guard makes repeated calls harmless and keeps
// onDisable() from resetting the clock's effect scale when no replay was running.
void BulletCamera::finish() {
    if (!playing_) return;
    playing_ = false;
    holdLeft_ = -1.0f;
    World& w = *gameObject().world();
    w.setEffectScale(1.0f);
    if (PlayerView* view = PlayerView::of(w)) view->release(kRequest);
    if (GameObject* bullet = bulletModel.get()) bullet->setActive(false);
    // The key that skipped may stay down a moment: it must not fire the gun.
    if (auto* set = gameObject().getComponent<WeaponSet>()) set->holdTrigger(kSkipGraceSeconds);
}

void BulletCamera::onLateUpdate() {
    if (!playing_) return;
    World& w = *gameObject().world();
    if (started_ && (w.input().anyKeyDown() || w.input().fingerWentDown())) {
        finish();
        return;
    }
    started_ = true;
    // Tested before the hold countdown, which uses unscaled time and would otherwise run on while
    // the clock is stopped.
    if (w.timeScale() <= 0.0f) {
        finish();
        return;
    }
    if (holdLeft_ >= 0.0f) {
        // The effect scale stays slowed until finish(), so the hold is counted in unscaled time.
        holdLeft_ -= w.time().unscaledDeltaTime;
        if (holdLeft_ < 0.0f) finish();
        return;
    }
    const BulletFlights* keeper = flights();
    // The flight is looked up by id each frame instead of keeping a pointer, and one that is gone
    // ends the replay.
    const BulletFlights::Flight* f = keeper ? keeper->flight(flightId_) : nullptr;
    if (!f) {
        finish();
        return;
    }
    if (f->landed) {
        // The real hit replaces the forecast one. Without a hit, the forecast point stays as the
        // thing to look at.
        if (f->hit) hitPoint_ = f->hit->point;
        hold();
        return;
    }
    // Reading the path at the flight's own age keeps the camera in step with the round at any
    // clock scale.
    follow(path_.at(f->age), path_.velocityAt(f->age));
}

void BulletCamera::onDisable() { finish(); }

} // namespace rl
