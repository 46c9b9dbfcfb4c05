#include "platform/kits/shooter/Weapon.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/Ballistics.h"
#include "platform/kits/shooter/GunfireNoise.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/ParticleEmitter.h"

namespace rl {

RL_DEFINE_COMPONENT(Weapon)

namespace {

// A round striking near an enemy is heard this far from where it lands.
constexpr float kImpactNoiseRange = 20.0f;
// Dry trigger pulls and bare-handed swings come no faster than this.
constexpr float kDryFireSeconds = 0.25f;

void burst(const Ref<GameObject>& effect, const glm::vec3& at, const glm::vec3& facing, int count) {
    GameObject* o = effect.get();
    if (!o) return;
    auto* emitter = o->getComponent<ParticleEmitter>();
    if (!emitter || !emitter->isActiveAndEnabled()) return;
    o->setPosition(at);
    o->lookAt(at + facing);
    emitter->Emit(count);
}

} // namespace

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
        .op("Fire", &Weapon::Fire)
        .op("Reload", &Weapon::Reload);
}

WeaponSet* Weapon::set() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<WeaponSet>() : nullptr;
}

double Weapon::now() const {
    const World* w = gameObject().world();
    return w ? w->time().time : 0.0;
}

bool Weapon::hasRounds() const {
    switch (kind) {
    case WeaponKind::Melee: return true;
    case WeaponKind::Thrown: return ammo > 0;
    case WeaponKind::Gun: return ammo + bulletsLeft > 0;
    }
    return false;
}

bool Weapon::ready() const {
    const World* w = gameObject().world();
    return haveWeapon && w && w->timeScale() > 0.0f && gameObject().activeInHierarchy() && !reloading_ &&
           now() >= readyAt_;
}

float Weapon::currentSpread() const { return (aiming_ ? aimedSpread : spread) + bloom_; }

float Weapon::damageAt(float distance) const {
    if (falloffStart <= 0.0f || distance <= falloffStart || range <= falloffStart) return damage;
    const float t = std::clamp((distance - falloffStart) / (range - falloffStart), 0.0f, 1.0f);
    return damage * (1.0f - 0.5f * t);
}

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
        if (bulletsLeft <= 0) {
            readyAt_ = now() + kDryFireSeconds;
            Reload();
            return false;
        }
        --bulletsLeft;
        shoot();
        readyAt_ = now() + fireInterval;
        if (bulletsLeft == 0) Reload();
        return true;
    }
    return false;
}

void Weapon::shoot() {
    WeaponSet* s = set();
    if (s) s->followView();
    const glm::vec3 from = s ? s->aimOrigin() : gameObject().position();
    const glm::vec3 forward = s ? s->aimDirection() : gameObject().forward();
    const GameObject* view = s && s->camera() ? &s->camera()->gameObject() : &gameObject();
    const glm::vec3 right = view->right();
    const glm::vec3 up = view->up();

    ShotHit shot;
    shot.origin = gameObject().position();
    bool struckLiving = false;
    glm::vec3 lastImpact = from + forward * range;
    for (int i = 0; i < std::max(1, pellets); ++i) {
        const glm::vec3 dir = spreadDirection(forward, right, up, currentSpread(), Random::global());
        const RoundResult r = fireRound(from, dir, range, shot, [this](float d) { return damageAt(d); });
        if (!r.hit) continue;
        lastImpact = r.hit->point;
        struckLiving = struckLiving || r.struckLiving;
        if (s) {
            const bool metal = r.hit->object && r.hit->object->tag() == kit::kMetalTag;
            const Ref<GameObject>& effect = r.receiver ? s->bloodEffect : metal ? s->sparkEffect : s->dustEffect;
            burst(effect, r.hit->point, r.hit->normal, r.receiver ? 10 : 6);
        }
    }
    bloom_ = std::min(bloom_ + spreadPerShot, maximumBloom);

    GunfireNoise::record(from, noiseRange, from);
    GunfireNoise::record(lastImpact, kImpactNoiseRange, from);
    showFlash();
    playShotSound();
    if (s) {
        if (MouseLook* look = s->mouseLook()) look->AddRecoil(recoil, Random::global().range(-0.25f, 0.25f) * recoil);
        if (ShooterPlayer* p = s->shooter(); p && struckLiving) p->ShowHitMarker();
    }
}

void Weapon::strike() {
    WeaponSet* s = set();
    if (s) s->followView();
    const glm::vec3 from = s ? s->aimOrigin() : gameObject().position();
    const glm::vec3 forward = s ? s->aimDirection() : gameObject().forward();
    ShotHit shot;
    shot.origin = gameObject().position();
    const RoundResult r = fireRound(from, forward, range, shot, [this](float) { return damage; });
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
    thrown.setLayer(kit::kProjectileLayer);
    thrown.setActive(true);
    if (auto* body = thrown.getComponent<Rigidbody>()) {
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

void Weapon::Reload() {
    if (kind != WeaponKind::Gun || reloading_ || !haveWeapon) return;
    if (bulletsLeft >= bulletsPerMagazine || ammo <= 0 || !gameObject().activeInHierarchy()) return;
    startRoutine(reloadRoutine());
}

float Weapon::reloadProgress() const {
    if (!reloading_) return 0.0f;
    if (reloadTime <= 0.0f) return 1.0f;
    return std::clamp(static_cast<float>((now() - reloadStartedAt_) / reloadTime), 0.0f, 1.0f);
}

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

void Weapon::setAiming(bool on) {
    on = on && kind == WeaponKind::Gun && haveWeapon && !reloading_;
    if (on == aiming_) return;
    const bool scopeBefore = scoped();
    aiming_ = on;
    if (scoped() != scopeBefore) showScope(scoped());
}

void Weapon::showScope(bool on) {
    WeaponSet* s = set();
    Camera* cam = s ? s->camera() : nullptr;
    MouseLook* look = s ? s->mouseLook() : nullptr;
    if (on) {
        if (cam) {
            normalFieldOfView_ = cam->fieldOfView;
            cam->fieldOfView = scopeFieldOfView;
        }
        if (look && normalFieldOfView_ > 0.0f) look->setZoomFactor(scopeFieldOfView / normalFieldOfView_);
    } else {
        if (cam && normalFieldOfView_ > 0.0f) cam->fieldOfView = normalFieldOfView_;
        if (look) look->setZoomFactor(1.0f);
    }
    if (s && s->scopeOverlay) s->scopeOverlay->setActive(on);
    if (GameObject* m = model.get()) m->setActive(!on);
}

void Weapon::onUpdate() {
    bloom_ = std::max(0.0f, bloom_ - bloomRecovery * gameObject().world()->time().deltaTime);
}

void Weapon::onDisable() {
    // Put away: a reload in progress is abandoned (its routine ends with the object).
    setAiming(false);
    reloading_ = false;
    bloom_ = 0.0f;
}

} // namespace rl
