/*
 * Holds the player's weapons in numbered slots and turns input into their actions. Each late
 * update first brings the set to the view and then reads the controls, so a shot leaves from this
 * frame's aim. Weapon changes go through takeInHand(), which puts the other slots' objects away
 * before raising one. Weapons call back here for the aim, the overlay and the impact effects, and
 * rounds that land later report through roundLanded(). The holstered, suspended and scope toggle
 * flags decide how much of the input gets through.
 */
#include "platform/kits/shooter/WeaponSet.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/Ballistics.h"
#include "platform/kits/shooter/GunfireNoise.h"
#include "platform/kits/shooter/KitControls.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/render/scene/ParticleEmitter.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/view/BulletCamera.h"
#include "platform/render/scene/Camera.h"

namespace rl {

RL_DEFINE_COMPONENT(WeaponSet)

void WeaponSet::reflect(TypeBuilder<WeaponSet>& t) {
    t.field("weaponOrder", &WeaponSet::weaponOrder)
        .field("firstWeapon", &WeaponSet::firstWeapon)
        .field("currentWeapon", &WeaponSet::currentWeapon)
        .field("viewCamera", &WeaponSet::viewCamera)
        .field("player", &WeaponSet::player)
        .field("scopeOverlay", &WeaponSet::scopeOverlay)
        .field("bloodEffect", &WeaponSet::bloodEffect)
        .field("dustEffect", &WeaponSet::dustEffect)
        .field("sparkEffect", &WeaponSet::sparkEffect)
        .field("switchTime", &WeaponSet::switchTime)
        .op("SelectWeapon", &WeaponSet::SelectWeapon)
        .op("NextWeapon", &WeaponSet::NextWeapon)
        .op("PreviousWeapon", &WeaponSet::PreviousWeapon)
        .op("SwitchGun", &WeaponSet::SwitchGun)
        .op("ReloadWeapon", &WeaponSet::ReloadWeapon)
        .op("PullTrigger", &WeaponSet::PullTrigger)
        .op("ReleaseTrigger", &WeaponSet::ReleaseTrigger)
        .op("ThrowGrenade", &WeaponSet::ThrowGrenade)
        .op("ToggleScope", &WeaponSet::ToggleScope)
        .op("ZoomIn", &WeaponSet::ZoomIn)
        .op("ZoomOut", &WeaponSet::ZoomOut);
}

// --------------------------------------------------------------- slots

Weapon* WeaponSet::weapon(int position) const {
    // Any position is allowed, so the -1 that the slot finders return for "none" can be passed
    // straight in and comes out as null.
    if (position < 0 || position >= slotCount()) return nullptr;
    GameObject* o = weaponOrder[static_cast<std::size_t>(position)].get();
    return o ? o->getComponent<Weapon>() : nullptr;
}

// Guns come first, then thrown weapons, then bare hands, each in slot order: slots of melee, gun,
// grenade, gun give 1, 3, 2, 0. Grenades are listed even when none are left.
std::vector<int> WeaponSet::carriedOrder() const {
    std::vector<int> out;
    for (WeaponKind kind : {WeaponKind::Gun, WeaponKind::Thrown, WeaponKind::Melee}) {
        for (int i = 0; i < slotCount(); ++i) {
            if (const Weapon* w = weapon(i); w && w->haveWeapon && w->kind == kind) out.push_back(i);
        }
    }
    return out;
}

std::string WeaponSet::keyForWeapon(int position) const {
    // Needed because a missing slot is -1 too: without this, -1 would match the first kind not
    // carried and return its key.
    if (position < 0) return {};
    const char* action = position == primarySlot()     ? "primaryWeapon"
                         : position == secondarySlot() ? "secondaryWeapon"
                         : position == grenadeSlot()   ? "grenadeWeapon"
                         : position == meleeSlot()     ? "meleeWeapon"
                                                       : nullptr;
    if (!action) return {};
    const std::vector<std::string> inputs = kitControls().inputsOf(action);
    return inputs.empty() ? std::string() : inputs.front();
}

namespace {

bool carriedOfKind(const Weapon* w, WeaponKind kind) { return w && w->haveWeapon && w->kind == kind; }

} // namespace

// The level's firstWeapon wins if it is a carried gun; otherwise the lowest slot holding one.
int WeaponSet::primarySlot() const {
    if (carriedOfKind(weapon(firstWeapon), WeaponKind::Gun)) return firstWeapon;
    for (int i = 0; i < slotCount(); ++i) {
        if (carriedOfKind(weapon(i), WeaponKind::Gun)) return i;
    }
    return -1;
}

// Searches on from the primary and wraps round: with 4 slots and the primary in 2 it tries 3, 0,
// 1. The primary itself is not tried, so a single gun gives -1.
int WeaponSet::secondarySlot() const {
    const int primary = primarySlot();
    if (primary < 0) return -1;
    const int n = slotCount();
    for (int k = 1; k < n; ++k) {
        const int i = (primary + k) % n;
        if (carriedOfKind(weapon(i), WeaponKind::Gun)) return i;
    }
    return -1;
}

int WeaponSet::meleeSlot() const {
    for (int i = 0; i < slotCount(); ++i) {
        if (carriedOfKind(weapon(i), WeaponKind::Melee)) return i;
    }
    return -1;
}

// What next and previous stop at. An empty gun counts, a grenade slot only with grenades left, and
// bare hands never do, so those are reached by their own key.
bool WeaponSet::owned(int position) const {
    const Weapon* w = weapon(position);
    if (carriedOfKind(w, WeaponKind::Gun)) return true;
    return carriedOfKind(w, WeaponKind::Thrown) && w->ammo > 0;
}

// Unlike the other finders this doesn't ask whether the weapon is carried, so callers that select
// or throw must check that themselves.
int WeaponSet::grenadeSlot() const {
    for (int i = 0; i < slotCount(); ++i) {
        if (const Weapon* w = weapon(i); w && w->kind == WeaponKind::Thrown) return i;
    }
    return -1;
}

// --------------------------------------------------------------- switching

void WeaponSet::takeInHand(int position) {
    // The rest are switched off before the new one comes up: Weapon::onDisable ends the old one's
    // aim and reload, and its release of the shared view request must not fall on the new
    // weapon's.
    for (int i = 0; i < slotCount(); ++i) {
        if (GameObject* o = weaponOrder[static_cast<std::size_t>(i)].get(); o && i != position) o->setActive(false);
    }
    scopeToggle_ = false;
    currentWeapon = position;
    // While holstered only the number is remembered; no object is raised.
    if (holstered_) return;
    if (GameObject* o = position >= 0 && position < slotCount() ? weaponOrder[static_cast<std::size_t>(position)].get() : nullptr) {
        o->setActive(true);
        // Placed at the view at once, so it doesn't show for a frame where the set last stood.
        followView();
        if (Weapon* w = o->getComponent<Weapon>()) w->takeOut(switchTime);
    }
}

bool WeaponSet::SelectWeapon(int position) {
    const Weapon* w = weapon(position);
    if (!w || !w->haveWeapon || holstered_) return false;
    // Choosing the weapon already up is refused, or it would be raised again with a fresh wait. If
    // its object is inactive the choice goes through.
    if (position == currentWeapon && weaponOrder[static_cast<std::size_t>(position)]->activeSelf()) return false;
    takeInHand(position);
    return true;
}

void WeaponSet::step(int direction, StepOver over) {
    const int n = slotCount();
    for (int k = 1; k < n; ++k) {
        // Adding n before the second remainder keeps the index positive, as C++ gives -1 % 4 as
        // -1: from slot 0 back one of 4 is (-1 + 4) % 4 = 3. The loop ends before coming round to
        // the current slot, so with no other match nothing changes.
        const int i = ((currentWeapon + direction * k) % n + n) % n;
        if (over == StepOver::Guns ? carriedOfKind(weapon(i), WeaponKind::Gun) : owned(i)) {
            SelectWeapon(i);
            return;
        }
    }
}

void WeaponSet::NextWeapon() { step(+1, StepOver::Owned); }
void WeaponSet::PreviousWeapon() { step(-1, StepOver::Owned); }
void WeaponSet::SwitchGun() { step(+1, StepOver::Guns); }

void WeaponSet::ReloadWeapon() {
    if (Weapon* w = current()) w->Reload();
}

// Throws without changing currentWeapon. A reload in hand blocks it, and the grenade's own
// fireInterval still applies through Fire().
bool WeaponSet::ThrowGrenade() {
    if (holstered_) return false;
    Weapon* g = weapon(grenadeSlot());
    Weapon* inHand = current();
    if (!g || !g->haveWeapon || g->ammo <= 0 || (inHand && inHand->reloading())) return false;
    if (g == inHand) return g->Fire();
    // Thrown with the other hand: the grenade object stays put away, so it
    // is raised just for the throw.
    GameObject& o = g->gameObject();
    // Weapon::ready() demands an active object, so without this Fire() would refuse.
    o.setActive(true);
    const bool thrown = g->Fire();
    o.setActive(false);
    // The weapon in hand has to be raised again, but only after a throw that really went out.
    if (thrown && inHand) inHand->takeOut(switchTime);
    return thrown;
}

void WeaponSet::ZoomIn() {
    if (Weapon* w = current()) w->zoom(+1);
}

void WeaponSet::ZoomOut() {
    if (Weapon* w = current()) w->zoom(-1);
}

// Timed on the unscaled clock, so pauses don't stretch it. Letting go ends it sooner: asked for
// 0.5 s at 10.0 and released at 10.2, input is back at 10.2.
void WeaponSet::holdTrigger(float seconds) {
    suspended_ = true;
    suspendedUntil_ = gameObject().world()->time().unscaledTime + seconds;
    scopeToggle_ = false;
    touchTrigger_ = false;
}

// Putting the objects away also ends aiming and reloading through Weapon::onDisable. From then on
// selecting, throwing and the input handling refuse.
void WeaponSet::holster() {
    holstered_ = true;
    for (const auto& ref : weaponOrder) {
        if (GameObject* o = ref.get()) o->setActive(false);
    }
}

// --------------------------------------------------------------- the view

GameObject* WeaponSet::sibling(const Ref<GameObject>& set, const char* name) const {
    if (GameObject* o = set.get()) return o;
    GameObject* parent = gameObject().parent();
    return parent ? parent->findChild(name) : nullptr;
}

// Looks on the view object itself before its children, since the camera may sit lower down.
Camera* WeaponSet::camera() const {
    GameObject* view = sibling(viewCamera, "FPS Camera");
    if (!view) return nullptr;
    if (Camera* own = camera_.of(*view)) return own;
    return view->getComponentInChildren<Camera>(true);
}

MouseLook* WeaponSet::mouseLook() const {
    GameObject* view = sibling(viewCamera, "FPS Camera");
    return view ? view->getComponent<MouseLook>() : nullptr;
}

ShooterPlayer* WeaponSet::shooter() const {
    GameObject* p = sibling(player, "FPS Player");
    return p ? p->getComponent<ShooterPlayer>() : nullptr;
}

// The head the camera sits on, not the camera: the bullet camera may have
// taken the camera away meanwhile.
glm::vec3 WeaponSet::aimOrigin() const {
    const GameObject* view = sibling(viewCamera, "FPS Camera");
    return view ? view->position() : gameObject().position();
}

glm::vec3 WeaponSet::aimDirection() const {
    const GameObject* view = sibling(viewCamera, "FPS Camera");
    return view ? view->forward() : gameObject().forward();
}

void WeaponSet::followView() {
    const GameObject* view = sibling(viewCamera, "FPS Camera");
    if (!view) return;
    gameObject().setPosition(view->position());
    gameObject().setRotation(view->rotation());
}

namespace {

// One emitter serves all impacts of its kind: it is moved to the point and turned along the
// surface normal before each burst. A missing or disabled one is passed over.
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

void WeaponSet::showImpact(const RoundResult& r) const {
    if (!r.hit) return;
    const bool metal = r.hit->object && r.hit->object->tag() == kit::kMetalTag;
    // A receiver is asked about first, so something that takes damage shows blood even if it is
    // tagged as metal.
    const Ref<GameObject>& effect = r.receiver ? bloodEffect : metal ? sparkEffect : dustEffect;
    burst(effect, r.hit->point, r.hit->normal, r.receiver ? 10 : 6);
}

// Does for a flying round what Weapon::shoot does at once for the others: effect, impact noise and
// hit marker. The noise keeps the muzzle as its third value, so it stays tied to where the shot
// came from.
void WeaponSet::roundLanded(const RoundResult& r, const glm::vec3& muzzle) const {
    if (!r.hit) return;
    showImpact(r);
    GunfireNoise::record(r.hit->point, kit::kImpactNoiseRange, muzzle);
    if (ShooterPlayer* p = shooter(); p && r.struckLiving) p->ShowHitMarker();
}

void WeaponSet::playReloadSound() const {
    if (auto* source = gameObject().getComponent<AudioSource>(); source && source->isActiveAndEnabled()) source->Play();
}

// --------------------------------------------------------------- frames

void WeaponSet::onStart() {
    // If the level's choice isn't carried, the first of carriedOrder() takes its place, a gun if
    // there is one. With nothing carried the number stays as set.
    int first = firstWeapon;
    if (const Weapon* w = weapon(first); !w || !w->haveWeapon) {
        const std::vector<int> carried = carriedOrder();
        first = carried.empty() ? firstWeapon : carried.front();
    }
    currentWeapon = first;
    takeInHand(first);
}

void WeaponSet::onLateUpdate() {
    followView();
    handleInput();
    // Cleared whichever way handleInput() returned, so a tap made during a replay or pause doesn't
    // fire a shot later.
    touchTriggerDown_ = false;
}

bool WeaponSet::aiming() const {
    return scopeToggle_ || kitControls().held(gameObject().world()->input(), "aim");
}

void WeaponSet::handleInput() {
    World& w = *gameObject().world();
    const ShooterPlayer* p = shooter();
    if (holstered_ || (p && p->isDead())) return;
    const Input& in = w.input();
    const ActionMap& controls = kitControls();
    // During a replay the gun is lowered and all other input is dropped.
    if (const auto* replay = gameObject().getComponent<BulletCamera>(); replay && replay->playing()) {
        if (Weapon* inHand = current()) inHand->setAiming(false);
        return;
    }
    // The click that skipped the replay is no shot: the trigger waits a moment to be let go.
    if (suspended_ && controls.held(in, "fire") && w.time().unscaledTime < suspendedUntil_) return;
    suspended_ = false;
    if (w.timeScale() <= 0.0f) {
        // Under a pause or an end screen the scope is down.
        if (Weapon* inHand = current()) inHand->setAiming(false);
        // The toggle is cleared as well, or the scope would spring back up when play resumes.
        scopeToggle_ = false;
        return;
    }

    if (controls.pressed(in, "primaryWeapon")) SelectWeapon(primarySlot());
    if (controls.pressed(in, "secondaryWeapon")) SelectWeapon(secondarySlot());
    // owned() is asked here because SelectWeapon() would accept a carried grenade slot with none
    // left.
    if (controls.pressed(in, "grenadeWeapon") && owned(grenadeSlot())) SelectWeapon(grenadeSlot());
    if (controls.pressed(in, "meleeWeapon")) SelectWeapon(meleeSlot());
    // While aiming the wheel belongs to the scope's zoom.
    const bool aimingNow = aiming();
    if (aimingNow) {
        if (in.wheel() > 0.0f || controls.pressed(in, "zoomIn")) ZoomIn();
        if (in.wheel() < 0.0f || controls.pressed(in, "zoomOut")) ZoomOut();
    }
    // Zeroed while aiming so that one turn of the wheel can't both zoom and switch; the next and
    // previous keys still work then.
    const float wheel = aimingNow ? 0.0f : in.wheel();
    if (wheel > 0.0f || controls.pressed(in, "nextWeapon")) NextWeapon();
    if (wheel < 0.0f || controls.pressed(in, "previousWeapon")) PreviousWeapon();
    if (controls.pressed(in, "grenade")) ThrowGrenade();

    // Read after the switching above, so the rest of the frame acts on the new weapon.
    Weapon* inHand = current();
    if (!inHand || !inHand->gameObject().activeInHierarchy()) return;
    // The last grenade gone: back to a gun once the throw is over.
    if (inHand->kind == WeaponKind::Thrown && inHand->ammo <= 0 && inHand->ready()) {
        SwitchGun();
        return;
    }
    if (controls.pressed(in, "reload")) inHand->Reload();
    // Asked afresh instead of using aimingNow, because a switch in this frame has cleared the
    // scope toggle.
    inHand->setAiming(aiming());

    const bool held = controls.held(in, "fire") || touchTrigger_;
    const bool pulled = controls.pressed(in, "fire") || touchTriggerDown_;
    // Automatic guns fire on as long as the trigger is held, paced by ready(); anything else needs
    // a new pull for each shot.
    const bool continuous = inHand->kind == WeaponKind::Gun && inHand->automatic;
    // A click shorter than a frame is still a shot from an automatic.
    if (continuous ? held || pulled : pulled) inHand->Fire();
}

} // namespace rl
