#pragma once
// The weapons the player can hold ("Player/FPS Weapons"): one object per slot
// of weaponOrder, each with a Weapon component; the one in hand is active,
// the others are put away. The set follows the view camera so the weapon in
// hand points where the player looks.
//
// Controls (KitControls.h; the keys given here, a pad or touch controls
// alike): mouse0 fires (held for automatic weapons), mouse1 / mouse2 held aims
// (through the scope of a scoped weapon), r reloads, 1 takes the primary
// (firstWeapon), 2 the secondary (the other carried gun), 3 the grenade,
// 4 bare hands; the wheel (while not aiming: then it and = / - step the scope's zoom) or
// e / q step to the next / previous owned weapon (carried guns, and the
// grenade while there are grenades: never bare hands or a weapon the player
// does not carry), g throws a grenade without switching. Touch buttons may
// also call the operations.
// With the last grenade thrown from the hand, the next carried gun comes up.
//
// On its first frame the set takes firstWeapon in hand (the level writes it
// when it is created), or the first carried weapon when that one is not carried.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/CachedComponent.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class Camera;
class MouseLook;
class ShooterPlayer;
class Weapon;
struct RoundResult;

class WeaponSet : public Component {
    RL_COMPONENT(WeaponSet)
public:
    std::vector<Ref<GameObject>> weaponOrder;
    int firstWeapon = 0;
    int currentWeapon = 0;
    Ref<GameObject> viewCamera;   // "FPS Camera"; null: the sibling of that name
    Ref<GameObject> player;       // "FPS Player"; null: the sibling of that name
    Ref<GameObject> scopeOverlay; // shown while looking through a scope
    Ref<GameObject> bloodEffect;  // particle emitters moved to where rounds strike
    Ref<GameObject> dustEffect;
    Ref<GameObject> sparkEffect;  // surfaces tagged Metal
    float switchTime = 0.35f;     // seconds from taking a weapon out to its first shot

    // --- Slots
    Weapon* weapon(int position) const;
    Weapon* current() const { return weapon(currentWeapon); }
    int slotCount() const { return static_cast<int>(weaponOrder.size()); }
    // Carried weapons in number-key order.
    std::vector<int> carriedOrder() const;
    // The input that picks the weapon at `position` ("" when none does).
    std::string keyForWeapon(int position) const;
    int grenadeSlot() const; // the first Thrown weapon, -1 without one
    // The loadout as the weapon keys see it; -1 when there is none.
    int primarySlot() const;   // firstWeapon when it is a carried gun, else the first carried gun
    int secondarySlot() const; // the first carried gun after the primary's
    int meleeSlot() const;     // the first carried Melee weapon
    // What the wheel and e / q step through.
    bool owned(int position) const;

    // --- Operations (content, touch buttons, the console)
    // Takes a carried weapon in hand; false when it is not carried or already in hand.
    bool SelectWeapon(int position);
    void NextWeapon();
    void PreviousWeapon();
    // Steps to the next carried gun (the primary / secondary switch button).
    void SwitchGun();
    void ReloadWeapon();
    // The trigger as a touch button holds it.
    void PullTrigger() { touchTrigger_ = true; touchTriggerDown_ = true; }
    void ReleaseTrigger() { touchTrigger_ = false; }
    // Throws a grenade from the grenade slot without switching to it.
    bool ThrowGrenade();
    // Aiming as a touch button works it: on until pressed again (or a switch).
    void ToggleScope() { scopeToggle_ = !scopeToggle_; }
    // The scope's zoom steps (touch buttons, the console); while aiming the
    // wheel and the zoomIn / zoomOut controls step them too.
    void ZoomIn();
    void ZoomOut();
    // The trigger does nothing for `seconds` of real time unless let go
    // first: the click that skipped the bullet camera fires no shot. (While
    // the bullet camera plays the set takes no controls at all.)
    void holdTrigger(float seconds);

    // --- The view
    Camera* camera() const;
    MouseLook* mouseLook() const;
    ShooterPlayer* shooter() const;
    glm::vec3 aimOrigin() const;
    glm::vec3 aimDirection() const;
    // Places the set (and the weapon in hand) on the view.
    void followView();
    void playReloadSound() const;
    // A round's dust, sparks or blood where it struck.
    void showImpact(const RoundResult& r) const;
    // A flying round arrived: its impact, the noise it makes there, the hit marker.
    void roundLanded(const RoundResult& r, const glm::vec3& muzzle) const;
    // Puts the weapon in hand away (death).
    void holster();

    static void reflect(TypeBuilder<WeaponSet>& t);

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    GameObject* sibling(const Ref<GameObject>& set, const char* name) const;
    void takeInHand(int position);
    enum class StepOver { Owned, Guns };
    void step(int direction, StepOver over);
    bool aiming() const;
    void handleInput();

    // Each enemy that looks for the player asks for his eye, through this camera.
    CachedComponent<Camera> camera_;
    bool holstered_ = false;
    bool touchTrigger_ = false;
    bool touchTriggerDown_ = false;
    bool scopeToggle_ = false;
    bool suspended_ = false;
    double suspendedUntil_ = 0.0;
};

} // namespace rl
