/*
 * Carries one weapon from trigger pull to impact. Fire() checks ready(), goes by kind to a
 * gunshot, a strike or a throw, and moves readyAt_ on so that the next pull has to wait. Gunshots
 * pass through shoot() and sendRound(), which lands a round at once or hands it to the flight
 * keeper. Two flags steer the rest: reloading_ blocks firing and aiming, and aiming_ picks the
 * spread and the view request. The WeaponSet on the parent supplies the aim and the impact
 * effects; without one the weapon aims by its own transform.
 */
#include "platform/kits/shooter/Weapon.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/Ballistics.h"
#include "platform/kits/shooter/Grenade.h"
#include "platform/kits/shooter/GunfireNoise.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/kits/shooter/view/BulletCamera.h"
#include "platform/kits/shooter/view/PlayerView.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/ParticleEmitter.h"

namespace rl {

RL_DEFINE_COMPONENT(Weapon)

namespace {

// Dry trigger pulls and bare-handed swings come no faster than this.
constexpr float kDryFireSeconds = 0.25f;
// The view's request while aiming (one per player: one gun is in hand).
constexpr const char* kAimRequest = "aim";
// Seconds for the gun to come up to the middle of the view and back.
constexpr float kSightsSeconds = 0.12f;

} // namespace

// The strings are the keys by which content sets these fields and calls the two ops, so renaming
// one cuts off the data that uses it. Run-time state such as readyAt_ and bloom_ is left out.
void Weapon::reflect(TypeBuilder<Weapon>& t) {
    t.field("haveWeapon", &Weapon::haveWeapon)
        .field("ammo", &Weapon::ammo)
        .field("bulletsLeft", &Weapon::bulletsLeft)
        .field("kind", &Weapon::kind)
        .field("bulletsPerMagazine", &Weapon::bulletsPerMagazine)
        .field("automatic", &Weapon::automatic)
        .field("fireInterval", &Weapon::fireInterval)
        .field("reloadTime", &Weapon::reloadTime)
        .field("damage", &Weapon::damage)
        .field("range", &Weapon::range)
        .field("falloffStart", &Weapon::falloffStart)
        .field("pellets", &Weapon::pellets)
        .field("spread", &Weapon::spread)
        .field("aimedSpread", &Weapon::aimedSpread)
        .field("spreadPerShot", &Weapon::spreadPerShot)
        .field("maximumBloom", &Weapon::maximumBloom)
        .field("bloomRecovery", &Weapon::bloomRecovery)
        .field("recoil", &Weapon::recoil)
        .field("scopeFieldOfView", &Weapon::scopeFieldOfView)
        .field("noiseRange", &Weapon::noiseRange)
        .field("throwSpeed", &Weapon::throwSpeed)
        .field("throwLift", &Weapon::throwLift)
        .field("projectile", &Weapon::projectile)
        .field("muzzleFlash", &Weapon::muzzleFlash)
        .field("flashParticles", &Weapon::flashParticles)
        .field("model", &Weapon::model)
        .field("profile", &Weapon::profile)
        .op("Fire", &Weapon::Fire)
        .op("Reload", &Weapon::Reload);
}

// Looked up through the parent at each call; a weapon without a parent, or under one that has no
// set, gets null, and the callers here check for it.
WeaponSet* Weapon::set() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<WeaponSet>() : nullptr;
}

// The clock for readyAt_ and reloadStartedAt_: the world's time, not its unscaled time.
double Weapon::now() const {
    const World* w = gameObject().world();
    return w ? w->time().time : 0.0;
}

// A gun counts reserve and magazine together: 0 loaded with 5 in reserve still has rounds, though
// Fire() must reload before one goes out.
bool Weapon::hasRounds() const {
    switch (kind) {
    case WeaponKind::Melee: return true;
    case WeaponKind::Thrown: return ammo > 0;
    case WeaponKind::Gun: return ammo + bulletsLeft > 0;
    }
    return false;
}

// The time scale is tested as well as the clock, because readyAt_ may have passed before a pause
// began and a pull during it would then fire.
bool Weapon::ready() const {
    const World* w = gameObject().world();
    return haveWeapon && w && w->timeScale() > 0.0f && gameObject().activeInHierarchy() && !reloading_ &&
           now() >= readyAt_;
}

float Weapon::currentSpread() const { return (aiming_ ? aimedSpread : spread) + bloom_; }

float Weapon::damageAt(float distance) const { return falloff().at(distance); }

// Takes the later of the two times, so switching away and back can't cut a slow gun's interval
// short: ready at 10.9, taken out at 10.0 with 0.5 to raise, it still waits until 10.9.
void Weapon::takeOut(float raiseSeconds) { readyAt_ = std::max(readyAt_, now() + raiseSeconds); }

bool Weapon::Fire() {
    if (!ready()) return false;
    switch (kind) {
    case WeaponKind::Melee:
        strike();
        readyAt_ = now() + std::max(fireInterval, kDryFireSeconds);
        return true;
    case WeaponKind::Thrown:
        if (ammo <= 0) return false;
        throwProjectile();
        --ammo;
        readyAt_ = now() + fireInterval;
        return true;
    case WeaponKind::Gun:
        // A dry pull still costs a short wait, then tries a reload. It reports false since no shot
        // went out.
        if (bulletsLeft <= 0) {
            readyAt_ = now() + kDryFireSeconds;
            Reload();
            return false;
        }
        --bulletsLeft;
        shoot();
        readyAt_ = now() + fireInterval;
        // The last round starts the reload by itself. Until it ends ready() is false whatever the
        // interval says: 2 s of reload, not 0.1 s, with the default numbers.
        if (bulletsLeft == 0) Reload();
        return true;
    }
    return false;
}

void Weapon::shoot() {
    WeaponSet* s = set();
    // The set is brought to the view first, so that the weapon's own position, used just below as
    // the shot's origin, belongs to the view the rounds are aimed from.
    if (s) s->followView();
    const glm::vec3 from = s ? s->aimOrigin() : gameObject().position();
    const glm::vec3 forward = s ? s->aimDirection() : gameObject().forward();
    const GameObject* view = s && s->camera() ? &s->camera()->gameObject() : &gameObject();
    const glm::vec3 right = view->right();
    const glm::vec3 up = view->up();

    ShotHit shot;
    shot.origin = gameObject().position();
    bool struckLiving = false;
    // The far end of the range stands for "nothing struck"; the impact noise further down is
    // recorded only if a round moved this point.
    glm::vec3 lastImpact = from + forward * range;
    for (int i = 0; i < std::max(1, pellets); ++i) {
        const glm::vec3 dir = spreadDirection(forward, right, up, currentSpread(), Random::global());
        sendRound(from, dir, shot, struckLiving, lastImpact);
    }
    // Grown after the loop, so the pellets of one shot share one cone. With the defaults a shot
    // adds 0.3 degrees and recovery takes off 0.6 in the 0.1 s to the next, so only faster or
    // wilder guns build up bloom.
    bloom_ = std::min(bloom_ + spreadPerShot, maximumBloom);

    GunfireNoise::record(from, noiseRange, from);
    if (lastImpact != from + forward * range) GunfireNoise::record(lastImpact, kit::kImpactNoiseRange, from);
    showFlash();
    playShotSound();
    if (s) {
        // The second value is random within a quarter of the recoil either way: 3.5 degrees gives
        // up to 0.875.
        if (MouseLook* look = s->mouseLook()) look->AddRecoil(recoil, Random::global().range(-0.25f, 0.25f) * recoil);
        if (ShooterPlayer* p = s->shooter(); p && struckLiving) p->ShowHitMarker();
    }
}

// For a round that arrives at once, struckLiving and lastImpact gather results over the pellets:
// the flag stays set once true, the point is that of the latest hit. A flying round leaves both
// alone, so shoot() adds no impact noise or hit marker for it; WeaponSet::roundLanded covers
// those.
void Weapon::sendRound(const glm::vec3& from, const glm::vec3& dir, const ShotHit& shot, bool& struckLiving,
                       glm::vec3& lastImpact) {
    WeaponSet* s = set();
    BulletFlights* flights = s ? s->gameObject().getComponent<BulletFlights>() : nullptr;
    if (profile.muzzleVelocity > 0.0f && flights && flights->isActiveAndEnabled()) {
        // It lands later: the flight keeper hands the landing back to the set.
        const int id = flights->launch(from, dir, profile.muzzleVelocity, range, shot, falloff());
        // Offered after the launch because the id names the flight just begun. The set can't be
        // null here, as the flight keeper was found on it.
        if (auto* camera = s->gameObject().getComponent<BulletCamera>()) {
            camera->consider(*flights, id, from, dir, profile.muzzleVelocity, range, falloff());
        }
        return;
    }
    const RoundResult r = fireRound(from, dir, range, shot, falloff());
    if (!r.hit) return;
    lastImpact = r.hit->point;
    struckLiving = struckLiving || r.struckLiving;
    if (s) s->showImpact(r);
}

void Weapon::strike() {
    WeaponSet* s = set();
    if (s) s->followView();
    const glm::vec3 from = s ? s->aimOrigin() : gameObject().position();
    const glm::vec3 forward = s ? s->aimDirection() : gameObject().forward();
    ShotHit shot;
    shot.origin = gameObject().position();
    // A blow has no spread, and its falloff is built with a start of 0, so it does full damage out
    // to range whatever falloffStart says.
    const RoundResult r = fireRound(from, forward, range, shot, {damage, 0.0f, range});
    GunfireNoise::record(from, noiseRange, from);
    if (s && r.struckLiving) {
        if (ShooterPlayer* p = s->shooter()) p->ShowHitMarker();
    }
}

void Weapon::throwProjectile() {
    GameObject* original = projectile.get();
    World* w = gameObject().world();
    if (!original || !w) return;
    WeaponSet* s = set();
    const glm::vec3 forward = s ? s->aimDirection() : gameObject().forward();
    // Out in front of the thrower's own capsule.
    const glm::vec3 from = (s ? s->aimOrigin() : gameObject().position()) + forward * 0.7f;
    GameObject& thrown = w->instantiate(*original, from, gameObject().rotation());
    // Layer and thrower are set before setActive(true), so a copy that starts inactive already has
    // both when it wakes.
    thrown.setLayer(kit::kProjectileLayer);
    // The player's own throw: the deaths it causes are his kills.
    if (auto* grenade = thrown.getComponent<Grenade>(); grenade && s && s->shooter()) grenade->thrower = kPlayerKiller;
    thrown.setActive(true);
    if (auto* body = thrown.getComponent<Rigidbody>()) {
        // The lift is along world y, whichever way he looks: a level throw at 15 with 4 of lift
        // leaves at about 15.5, some 15 degrees above the horizon.
        body->setVelocity(forward * throwSpeed + glm::vec3(0, throwLift, 0));
        body->setAngularVelocity({4.0f, 1.0f, 0.0f});
    }
}

void Weapon::showFlash() const {
    if (GameObject* flash = muzzleFlash.get()) {
        if (auto* emitter = flash->getComponent<ParticleEmitter>(); emitter && emitter->isActiveAndEnabled()) {
            emitter->Emit(flashParticles);
        }
    }
}

void Weapon::playShotSound() const {
    if (auto* source = gameObject().getComponent<AudioSource>(); source && source->isActiveAndEnabled()) source->Play();
}

// Does nothing when the magazine is full, the reserve empty, or a reload already runs, so it may
// be called freely. The object must be active, as the routine runs on it.
void Weapon::Reload() {
    if (kind != WeaponKind::Gun || reloading_ || !haveWeapon) return;
    if (bulletsLeft >= bulletsPerMagazine || ammo <= 0 || !gameObject().activeInHierarchy()) return;
    startRoutine(reloadRoutine());
}

float Weapon::reloadProgress() const {
    if (!reloading_) return 0.0f;
    // Also keeps the division below away from a zero reload time.
    if (reloadTime <= 0.0f) return 1.0f;
    return std::clamp(static_cast<float>((now() - reloadStartedAt_) / reloadTime), 0.0f, 1.0f);
}

// Rounds move only after the wait, so a reload cut off by putting the gun away costs nothing. With
// 12 of 30 loaded and 10 in reserve, min(18, 10) moves 10, leaving 22 and 0.
Routine Weapon::reloadRoutine() {
    reloading_ = true;
    reloadStartedAt_ = now();
    setAiming(false);
    if (WeaponSet* s = set()) s->playReloadSound();
    co_await waitSeconds(reloadTime);
    const int moved = std::min(bulletsPerMagazine - bulletsLeft, ammo);
    ammo -= moved;
    bulletsLeft += moved;
    reloading_ = false;
}

// The wish is first cut down to what is allowed, so the weapon set can pass it every frame;
// without a change it returns before touching overlay or view.
void Weapon::setAiming(bool on) {
    on = on && kind == WeaponKind::Gun && haveWeapon && !reloading_;
    if (on == aiming_) return;
    // scoped() depends on aiming_, so it has to be read before the flag changes for the overlay to
    // be switched just once.
    const bool scopeBefore = scoped();
    aiming_ = on;
    if (scoped() != scopeBefore) showScope(scoped());
    requestView();
}

std::vector<float> Weapon::zoomSteps() const {
    if (!hasScope()) return {};
    if (profile.zoomSteps.empty()) return {scopeFieldOfView};
    return profile.zoomSteps;
}

// With steps 15, 8, 4 one step in from the first gives 8; at the last the clamp changes nothing
// and the answer is false. Without a scope the list is empty and the index stays 0.
bool Weapon::zoom(int direction) {
    const int count = static_cast<int>(zoomSteps().size());
    const int next = std::clamp(zoomStep_ + direction, 0, std::max(0, count - 1));
    if (next == zoomStep_) return false;
    zoomStep_ = next;
    requestView();
    return true;
}

float Weapon::aimedFieldOfView(float baseFieldOfView) const {
    if (hasScope()) {
        const std::vector<float> steps = zoomSteps();
        // The list can't be empty here, since a scoped gun has at least scopeFieldOfView; the
        // clamp guards against a profile whose list got shorter than zoomStep_.
        return steps[static_cast<std::size_t>(std::clamp(zoomStep_, 0, static_cast<int>(steps.size()) - 1))];
    }
    // Magnification is on the tangent of the half-angle, as a lens does it.
    const float zoom = std::max(profile.sightsZoom, 1.0f);
    // A 60 degree view at 1.5 becomes about 42.1 degrees, not the 40 of a plain division.
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(baseFieldOfView) * 0.5f) / zoom));
}

// Called on each change of aim or zoom step, under one shared name, so lowering the gun has a
// single request to release.
void Weapon::requestView() const {
    World* w = gameObject().world();
    PlayerView* view = w ? PlayerView::of(*w) : nullptr;
    if (!view) return;
    if (!aiming_) {
        view->release(kAimRequest);
        return;
    }
    const bool scope = scoped();
    view->request(kAimRequest, {scope ? ViewMode::Scope : ViewMode::Sights,
                                scope ? viewPriority::Scope : viewPriority::Sights,
                                aimedFieldOfView(view->baseFieldOfView())});
}

void Weapon::showScope(bool on) {
    WeaponSet* s = set();
    if (s && s->scopeOverlay) s->scopeOverlay->setActive(on);
    if (GameObject* m = model.get()) m->setActive(!on);
}

void Weapon::onUpdate() {
    const Time& time = gameObject().world()->time();
    bloom_ = std::max(0.0f, bloom_ - bloomRecovery * time.deltaTime);
    // Down the sights the gun comes in to the middle of the view.
    if (GameObject* m = model.get()) {
        // The rest position is learned once, before this code has moved the model; taken later it
        // could be a point halfway to the sights.
        if (!modelRestKnown_) {
            modelRest_ = m->transform().localPosition;
            modelRestKnown_ = true;
        }
        const glm::vec3 sights(0.0f, modelRest_.y * 0.7f, modelRest_.z);
        const glm::vec3 goal = aiming_ && !hasScope() ? sights : modelRest_;
        // An exponential approach that doesn't depend on frame rate: about 95 percent of the way
        // after kSightsSeconds, or some 34 percent in a frame of 1/60 s. Unscaled time keeps the
        // motion going when the world's time slows.
        const float k = 1.0f - std::exp(-3.0f * time.unscaledDeltaTime / kSightsSeconds);
        glm::vec3& at = m->transform().localPosition;
        at += (goal - at) * k;
    }
}

// readyAt_ is kept on purpose of the interval: a weapon put away mid-wait is no sooner ready when
// it returns. The model goes back to rest at once, as no update will ease it there.
void Weapon::onDisable() {
    // Put away: a reload in progress is abandoned (its routine ends with the object).
    setAiming(false);
    if (GameObject* m = model.get(); m && modelRestKnown_) m->transform().localPosition = modelRest_;
    reloading_ = false;
    bloom_ = 0.0f;
}

} // namespace rl
