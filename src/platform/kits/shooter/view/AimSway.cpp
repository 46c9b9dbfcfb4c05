/*
 * Computes how far the aim drifts and hands it to MouseLook as an offset. Each update feeds the
 * hold input to the breath, works out a target strength from the weapon, the stance, walking and
 * the breath, eases amplitude_ toward it and samples the drift at phase_. Enabling puts the
 * component in a registry, through which of() finds it for other code such as the scope's touch
 * controls.
 */
#include "platform/kits/shooter/view/AimSway.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/KitControls.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"

namespace rl {

RL_DEFINE_COMPONENT(AimSway)

namespace {
constexpr float kMovingSpeed = 0.5f; // metres a second: faster than this counts as walking
}

void AimSway::reflect(TypeBuilder<AimSway>& t) {
    t.field("weapons", &AimSway::weapons)
        .field("settleSeconds", &AimSway::settleSeconds)
        .op("HoldBreath", &AimSway::HoldBreath);
}

WeaponSet* AimSway::weaponSet() const {
    GameObject* o = weapons.get();
    if (!o && gameObject().parent()) o = gameObject().parent()->findChild("FPS Weapons");
    return o ? o->getComponent<WeaponSet>() : nullptr;
}

MouseLook* AimSway::mouseLook() const { return gameObject().getComponent<MouseLook>(); }

void AimSway::onUpdate() {
    World& w = *gameObject().world();
    const float dt = w.time().deltaTime;
    MouseLook* look = mouseLook();
    // A frame with no time is skipped whole: the speed below divides by dt, and breath and drift
    // stand still with it.
    if (!look || dt <= 0.0f) return;
    const WeaponSet* set = weaponSet();
    const Weapon* inHand = set ? set->current() : nullptr;
    const bool scoped = inHand && inHand->scoped();
    const bool sights = inHand && inHand->aiming() && !scoped;

    const bool wantHold = kitControls().held(w.input(), "holdBreath") || touchHold_;
    breath_.update(dt, wantHold, scoped);

    const GameObject* body = gameObject().parent();
    const glm::vec3 here = body ? body->position() : gameObject().position();
    glm::vec3 step = here - lastBody_;
    // Height is left out, so falling or jumping straight up does not count as walking.
    step.y = 0.0f;
    // At 60 frames a second the limit is a step of about 8 mm.
    const bool moving = glm::length(step) / dt > kMovingSpeed;
    lastBody_ = here;

    float target = 0.0f;
    if (scoped || sights) {
        target = inHand->profile.sway * (scoped ? 1.0f : steadiness::kSightsFactor);
        if (moving) target *= steadiness::kMovingFactor;
        target *= breath_.swayFactor();
    }
    // Covers about 63% of the gap in settleSeconds at any frame rate. It also runs with a target
    // of zero, so the drift fades out after aiming instead of stopping dead. The floor keeps a
    // zero setting from dividing by zero.
    amplitude_ += (target - amplitude_) * (1.0f - std::exp(-dt / std::max(settleSeconds, 1e-3f)));
    phase_ += dt;
    const glm::vec2 d = steadiness::drift(phase_, amplitude_);
    look->setAimOffset(d.x, d.y);
}

AimSway::~AimSway() { EnabledRegistry<AimSway>::remove(*this); }
void AimSway::onEnable() { EnabledRegistry<AimSway>::add(*this); }

const AimSway* AimSway::of(const World& world) { return EnabledRegistry<AimSway>::firstIn(world); }

void AimSway::onDisable() {
    EnabledRegistry<AimSway>::remove(*this);
    amplitude_ = 0.0f;
    // No update follows to replace the last offset, so it is cleared here or the view would stay
    // pushed aside.
    if (MouseLook* look = mouseLook()) look->setAimOffset(0.0f, 0.0f);
}

} // namespace rl
