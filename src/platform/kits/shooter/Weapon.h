#pragma once
// One weapon of the player's set: what it is, what it carries and how it
// shoots. The level writes haveWeapon and ammo; the magazine (bulletsLeft) is
// refilled from ammo by a reload.
//
//   { "type": "Weapon", "kind": "Gun", "bulletsPerMagazine": 5, "bulletsLeft": 5,
//     "fireInterval": 1.1, "damage": 100, "range": 800, "spread": 3,
//     "aimedSpread": 0.03, "recoil": 3.5, "reloadTime": 2.7, "scopeFieldOfView": 15,
//     "profile": {"muzzleVelocity": 850, "sightsZoom": 1.5, "zoomSteps": [15, 8, 4], "sway": 0.35} }
//
// A gun fires `pellets` rounds a shot along the view within its spread cone
// (`spread` from the hip, `aimedSpread` while aimed, plus bloom that builds
// with each shot and fades); a round hurts whatever receiver its ray meets first,
// by `damage` (falling to half between falloffStart and range). Bare hands
// (Melee) strike at arm's length; a Thrown weapon throws a copy of
// `projectile` (a grenade) on an arc, `ammo` being the grenades carried.
// An empty magazine reloads by itself while ammo lasts. Aiming a gun steadies
// it and asks the player's view (view/PlayerView.h) to zoom: down the iron
// sights by the profile's sightsZoom, the gun brought to the middle of the
// view; a scoped one (scopeFieldOfView > 0) looks through its scope at the
// current of its zoom steps, the scope overlay shown and the gun hidden.
// A gun whose profile has a muzzle velocity sends rounds that fly
// (ballistics/BulletFlights.h) when the set has a flight keeper; other
// rounds arrive at once.
#include <glm/vec3.hpp>

#include "platform/kits/shooter/Ballistics.h"
#include "platform/kits/shooter/WeaponProfile.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class WeaponSet;
class PlayerView;

enum class WeaponKind { Melee, Gun, Thrown };
RL_ENUM(WeaponKind, {{"Melee", WeaponKind::Melee}, {"Gun", WeaponKind::Gun}, {"Thrown", WeaponKind::Thrown}})

class Weapon : public Component {
    RL_COMPONENT(Weapon)
public:
    // --- What the level sees
    bool haveWeapon = false;
    int ammo = 0;        // reserve rounds (grenades: those carried)
    int bulletsLeft = 0; // rounds in the magazine

    // --- Handling
    WeaponKind kind = WeaponKind::Gun;
    int bulletsPerMagazine = 30;
    bool automatic = false;     // fires while the trigger is held
    float fireInterval = 0.1f;  // seconds between shots
    float reloadTime = 2.0f;
    // --- Rounds
    float damage = 30.0f;       // per round, before the body part's multiplier
    float range = 300.0f;
    float falloffStart = 0.0f;  // 0: full damage to the end of the range
    int pellets = 1;
    // --- Accuracy (degrees, half-angle of the cone)
    float spread = 1.0f;        // from the hip
    float aimedSpread = 0.3f;   // aimed (down the sights, or through the scope)
    float spreadPerShot = 0.3f;
    float maximumBloom = 3.0f;
    float bloomRecovery = 6.0f; // degrees a second
    float recoil = 1.0f;        // degrees the view kicks up a shot
    float scopeFieldOfView = 0.0f; // 0: no scope
    // --- Around it
    float noiseRange = 90.0f;   // enemies this close to the muzzle hear the shot
    float throwSpeed = 15.0f;
    float throwLift = 4.0f;
    Ref<GameObject> projectile;  // Thrown: the object copied for each throw
    Ref<GameObject> muzzleFlash; // a ParticleEmitter burst at each shot
    int flashParticles = 8;
    Ref<GameObject> model;       // hidden while looking through the scope
    WeaponProfile profile;

    // One pull of the trigger; true when a shot (a strike, a throw) went out.
    bool Fire();
    void Reload();

    bool reloading() const { return reloading_; }
    // How far the reload in progress has come, 0..1 of reloadTime; 0 when none is.
    float reloadProgress() const;
    bool aiming() const { return aiming_; }
    // Aimed through a scope.
    bool scoped() const { return aiming_ && hasScope(); }
    bool hasScope() const { return scopeFieldOfView > 0.0f; }
    // Aims (guns only, not while reloading); a scope zooms the view.
    void setAiming(bool on);
    // The scope's fields of view, widest first (empty without a scope).
    std::vector<float> zoomSteps() const;
    int zoomStep() const { return zoomStep_; }
    // One step in (+1) or out (-1), within the steps; false at the end.
    bool zoom(int direction);
    // The field of view aiming asks for, given the view's own.
    float aimedFieldOfView(float baseFieldOfView) const;
    ballistics::DamageFalloff falloff() const { return {damage, falloffStart, range}; }
    // Can fire now: carried, in hand, raised, not reloading, the last shot's interval over.
    bool ready() const;
    // Has something to fire (bare hands always do).
    bool hasRounds() const;
    float currentSpread() const;
    // The damage a round does at `distance` before the body part's multiplier.
    float damageAt(float distance) const;

    // Called by the weapon set.
    void takeOut(float raiseSeconds);
    WeaponSet* set() const;

    static void reflect(TypeBuilder<Weapon>& t);

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    Routine reloadRoutine();
    void shoot();
    void strike();
    void throwProjectile();
    void showFlash() const;
    void showScope(bool on);
    void requestView() const;
    void sendRound(const glm::vec3& from, const glm::vec3& dir, const ShotHit& shot, bool& struckLiving,
                   glm::vec3& lastImpact);
    void playShotSound() const;
    double now() const;

    double readyAt_ = 0.0;
    float bloom_ = 0.0f;
    bool reloading_ = false;
    double reloadStartedAt_ = 0.0;
    bool aiming_ = false;
    int zoomStep_ = 0;
    glm::vec3 modelRest_{0.0f};
    bool modelRestKnown_ = false;
};

} // namespace rl
