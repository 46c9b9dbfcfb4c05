/*
 * Polls the weapon in hand each update and switches two groups of touch controls to match, then
 * lets go of held steady buttons while AimSway reports the breath recovering. It keeps no record
 * of what it has shown, because show() compares against each object's own active flag. Disabling
 * the component takes both groups down.
 */
#include "platform/kits/shooter/scope/ScopeTouchControls.h"

#include "platform/engine/World.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/view/AimSway.h"
#include "platform/ui/TouchHoldButton.h"

namespace rl {

RL_DEFINE_COMPONENT(ScopeTouchControls)

void ScopeTouchControls::reflect(TypeBuilder<ScopeTouchControls>& t) {
    t.field("weapons", &ScopeTouchControls::weapons)
        .field("zoom", &ScopeTouchControls::zoom)
        .field("steady", &ScopeTouchControls::steady);
}

void ScopeTouchControls::onUpdate() {
    const GameObject* holder = weapons.get();
    const WeaponSet* set = holder ? holder->getComponent<WeaponSet>() : nullptr;
    const Weapon* inHand = set ? set->current() : nullptr;
    // A missing holder, weapon set or weapon ends up as not scoped, which hides both groups.
    const bool scoped = inHand && inHand->scoped();
    show(scoped && inHand->zoomSteps().size() > 1, scoped);
    const AimSway* sway = AimSway::of(*gameObject().world());
    // This runs on every recovering update, so a hold started during the recovery is dropped too.
    if (sway && sway->breath().state() == steadiness::Breath::State::Recovering) {
        for (const Ref<GameObject>& control : steady) {
            GameObject* o = control.get();
            auto* button = o ? o->getComponent<ui::TouchHoldButton>() : nullptr;
            if (button && button->keyHeld()) button->Release();
        }
    }
}

void ScopeTouchControls::onDisable() { show(false, false); }

void ScopeTouchControls::show(bool zoomShown, bool steadyShown) {
    for (const Ref<GameObject>& control : zoom) {
        // setActive is called only on a real change, although show() runs every frame. Empty
        // references are skipped.
        if (GameObject* o = control.get(); o && o->activeSelf() != zoomShown) o->setActive(zoomShown);
    }
    for (const Ref<GameObject>& control : steady) {
        if (GameObject* o = control.get(); o && o->activeSelf() != steadyShown) o->setActive(steadyShown);
    }
}

} // namespace rl
