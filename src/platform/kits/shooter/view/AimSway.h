#pragma once
//   { "type": "AimSway", "weapons": "../FPS Weapons" }        on "Player/FPS Camera", after MouseLook
//
// The drift of an aimed gun: through a scope the view wanders by the weapon
// profile's sway (more while walking), down iron sights by a tenth of it,
// and not at all from the hip. Holding breath (the "holdBreath" control, or
// HoldBreath from a touch button) steadies it for a few seconds and is paid
// for with a stronger drift while the breath comes back (Steadiness.h). The
// drift moves the view itself, so a shot goes where the reticle is.
#include "platform/kits/shooter/view/Steadiness.h"
#include "platform/reflect/ComponentType.h"
#include "platform/render/scene/EnabledRegistry.h"

namespace rl {

class MouseLook;
class WeaponSet;

class AimSway : public Component {
    RL_COMPONENT(AimSway)
public:
    Ref<GameObject> weapons;     // "FPS Weapons"; null: the sibling of that name
    float settleSeconds = 0.35f; // the drift grows and shrinks over about this long

    // A touch button's hold.
    void HoldBreath(bool on) { touchHold_ = on; }

    const steadiness::Breath& breath() const { return breath_; }
    float amplitude() const { return amplitude_; }

    ~AimSway() override;

    static void reflect(TypeBuilder<AimSway>& t);
    // The world's sway, null when none; asked every frame, so it walks no hierarchy.
    static const AimSway* of(const World& world);

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    friend class EnabledRegistry<AimSway>;
    FreshOnCopy<RegistrySlot> registrySlot_;

    WeaponSet* weaponSet() const;
    MouseLook* mouseLook() const;

    steadiness::Breath breath_;
    float amplitude_ = 0.0f;
    float phase_ = 0.0f;
    glm::vec3 lastBody_{0.0f};
    bool touchHold_ = false;
};

} // namespace rl
