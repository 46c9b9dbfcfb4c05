/*
 * Runs the player's body, health and aim. onUpdate walks him while he lives and game time runs;
 * onLateUpdate fades the overlays and then casts the aim ray, which colours the crosshair and can
 * fire the weapon in hand. Damage from either entry point ends in hurt(), which starts dieRoutine
 * at 0 hit points. That sets dead_, which stops walking, healing, aiming and further damage, and
 * tells the level once the view has sunk. The weapon set is looked up at each use and may be
 * missing, so callers test for null.
 */
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/scope/LensArea.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/AimTest.h"
#include "platform/kits/shooter/CombatLog.h"
#include "platform/kits/shooter/KitControls.h"
#include "platform/kits/shooter/LevelReports.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/Image.h"

namespace rl {

RL_DEFINE_COMPONENT(ShooterPlayer)

namespace {

constexpr float kEyeHeight = 1.6f;
constexpr float kAimedWalkFactor = 0.5f;
constexpr float kAimedCrosshairScale = 0.55f;
constexpr float kGroundedFallSpeed = 1.0f; // keeps the motor pressed to slopes and steps down

// A missing overlay or one without an Image is passed over, so callers need not check that a level
// has provided it.
void setAlpha(const Ref<GameObject>& overlay, float alpha) {
    if (GameObject* o = overlay.get()) {
        if (auto* image = o->getComponent<ui::Image>()) image->color.a = std::clamp(alpha, 0.0f, 1.0f);
    }
}

} // namespace

void ShooterPlayer::reflect(TypeBuilder<ShooterPlayer>& t) {
    t.field("hitPoints", &ShooterPlayer::hitPoints)
        .field("maximumHitPoints", &ShooterPlayer::maximumHitPoints)
        .field("autoFire", &ShooterPlayer::autoFire)
        .field("painFade", &ShooterPlayer::painFade)
        .field("crosshair", &ShooterPlayer::crosshair)
        .field("hitMarker", &ShooterPlayer::hitMarker)
        .field("weapons", &ShooterPlayer::weapons)
        .field("walkSpeed", &ShooterPlayer::walkSpeed)
        .field("runSpeed", &ShooterPlayer::runSpeed)
        .field("jumpSpeed", &ShooterPlayer::jumpSpeed)
        .field("gravity", &ShooterPlayer::gravity)
        .field("foodHealSeconds", &ShooterPlayer::foodHealSeconds)
        .field("painFadeSeconds", &ShooterPlayer::painFadeSeconds)
        .field("hitMarkerSeconds", &ShooterPlayer::hitMarkerSeconds)
        .field("deathEffectSeconds", &ShooterPlayer::deathEffectSeconds)
        .field("crouchDrop", &ShooterPlayer::crouchDrop)
        .field("crouchSpeedFactor", &ShooterPlayer::crouchSpeedFactor)
        .field("crouchVisibility", &ShooterPlayer::crouchVisibility)
        .field("crouchSeconds", &ShooterPlayer::crouchSeconds)
        .op("ApplyDamage", &ShooterPlayer::ApplyDamage)
        .op("HealPlayer", &ShooterPlayer::HealPlayer)
        .op("ShowHitMarker", &ShooterPlayer::ShowHitMarker)
        .op("SetMoveInput", &ShooterPlayer::SetMoveInput);
}

WeaponSet* ShooterPlayer::weaponSet() const {
    // A weapons reference that is set decides alone: if its object has no WeaponSet the result is
    // null, and "FPS Weapons" is not searched for.
    if (GameObject* o = weapons.get()) return o->getComponent<WeaponSet>();
    GameObject* root = gameObject().parent();
    GameObject* o = root ? root->findChild("FPS Weapons") : nullptr;
    return o ? o->getComponent<WeaponSet>() : nullptr;
}

glm::vec3 ShooterPlayer::eyePosition() const {
    if (const WeaponSet* set = weaponSet()) {
        if (set->camera()) return set->aimOrigin();
    }
    // Without a camera the eye is taken 1.6 above the body's position, a fixed height that does
    // not follow crouching.
    const GameObject* root = body() ? body() : &gameObject();
    return root->position() + glm::vec3(0, kEyeHeight, 0);
}

glm::vec3 ShooterPlayer::presenceFeet() const {
    const GameObject* root = body() ? body() : &gameObject();
    return root->position();
}

// --------------------------------------------------------------- health

void ShooterPlayer::ApplyDamage(float amount) {
    // A negative amount would add hit points and could pass the maximum, so it is refused along
    // with zero.
    if (dead_ || amount <= 0.0f) return;
    CombatLog::playerHurt(amount, std::nullopt);
    hurt(amount);
}

void ShooterPlayer::hurtFrom(float amount, const glm::vec3& from) {
    if (dead_ || amount <= 0.0f) return;
    CombatLog::playerHurt(amount, from);
    hurt(amount);
}

void ShooterPlayer::hurt(float amount) {
    hitPoints -= amount;
    // The tint grows with the blow and stops at 0.7: 10 damage gives 0.5, and 20 or more gives the
    // full 0.7. Taking the larger value keeps a light hit from dimming the tint of a heavy one.
    painAlpha_ = std::max(painAlpha_, std::min(0.7f, 0.3f + amount / 50.0f));
    if (GameObject* fade = painFade.get()) fade->setActive(true);
    setAlpha(painFade, painAlpha_);
    if (hitPoints <= 0.0f) {
        hitPoints = 0.0f;
        startRoutine(dieRoutine());
    }
}

void ShooterPlayer::HealPlayer(float amount, bool isFoodOrDrink) {
    if (dead_ || amount <= 0.0f) return;
    // Food heals over time only when there is a duration to divide by and the object is active;
    // otherwise the whole amount is given at once.
    if (isFoodOrDrink && foodHealSeconds > 0.0f && gameObject().activeInHierarchy()) {
        startRoutine(healRoutine(amount));
        return;
    }
    hitPoints = std::min(maximumHitPoints, hitPoints + amount);
}

Routine ShooterPlayer::healRoutine(float amount) {
    float given = 0.0f;
    while (given < amount && !dead_) {
        co_await nextFrame();
        const float dt = gameObject().world()->time().deltaTime;
        // An amount of 30 over 3 seconds gives 10 a second, and the last portion is trimmed so the
        // total is exact. What falls above maximumHitPoints still counts as given, so it is lost
        // and not saved for later.
        const float portion = std::min(amount - given, amount * dt / foodHealSeconds);
        given += portion;
        hitPoints = std::min(maximumHitPoints, hitPoints + portion);
    }
}

Routine ShooterPlayer::dieRoutine() {
    dead_ = true;
    painAlpha_ = 0.7f; // stays red while the view goes down
    setAlpha(painFade, painAlpha_);
    WeaponSet* set = weaponSet();
    GameObject* view = set && set->camera() ? &set->camera()->gameObject() : nullptr;
    if (set) {
        // MouseLook rewrites its object's local rotation at every update, which would undo the
        // roll below, so it is switched off first.
        if (MouseLook* look = set->mouseLook()) look->setEnabled(false);
        set->holster();
    }
    // The view sinks to the ground and rolls over.
    const glm::vec3 start = view ? view->transform().localPosition : glm::vec3(0.0f);
    const glm::quat startRotation = view ? view->transform().localRotation : glm::quat(1, 0, 0, 0);
    float t = 0.0f;
    while (t < deathEffectSeconds) {
        co_await nextFrame();
        t += gameObject().world()->time().deltaTime;
        const float k = std::clamp(t / std::max(deathEffectSeconds, 1e-3f), 0.0f, 1.0f);
        if (view) {
            // The drop follows the square of k, starting slowly like a fall, while the roll is
            // even: halfway through, the view is 0.325 down and rolled 35 degrees; at the end, 1.3
            // and 70.
            view->transform().localPosition = start - glm::vec3(0, (kEyeHeight - 0.3f) * k * k, 0);
            view->transform().localRotation =
                startRotation * glm::angleAxis(glm::radians(70.0f * k), glm::vec3(0, 0, 1));
        }
    }
    // The level hears of the death only after the effect has played. With deathEffectSeconds at 0
    // the loop is skipped and the report follows at once.
    levelReports::playerDied();
}

void ShooterPlayer::ShowHitMarker() {
    CombatLog::enemyHit();
    hitMarkerAlpha_ = 1.0f;
    setAlpha(hitMarker, hitMarkerAlpha_);
}

// --------------------------------------------------------------- frames

void ShooterPlayer::onUpdate() {
    World& w = *gameObject().world();
    if (dead_ || w.timeScale() <= 0.0f) return;
    walk(w.time().deltaTime);
}

void ShooterPlayer::walk(float dt) {
    GameObject* root = body();
    if (!root || dt <= 0.0f) return;
    const Input& in = gameObject().world()->input();
    const ActionMap& controls = kitControls();
    glm::vec2 axis = stick_ + glm::vec2(controls.axis(in, "moveX"), controls.axis(in, "moveY"));
    // Only lengths above 1 are cut, so keys pressed diagonally are no faster than straight ahead,
    // while a half-pushed stick keeps its slower pace.
    if (glm::length(axis) > 1.0f) axis = glm::normalize(axis);

    glm::vec3 forward = root->forward();
    forward.y = 0.0f;
    forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    // A quarter turn of the flat forward vector: facing (0, 0, 1) gives (1, 0, 0) as right.
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    const WeaponSet* set = weaponSet();
    const Weapon* inHand = set ? set->current() : nullptr;
    const bool aimed = inHand && inHand->aiming();
    // Aimed, shift holds the breath: no running.
    float speed = (controls.held(in, "run") && !aimed ? runSpeed : walkSpeed) * crouch(controls.held(in, "crouch"), dt);
    if (aimed) speed *= kAimedWalkFactor;
    const glm::vec3 horizontal = (forward * axis.y + right * axis.x) * speed;

    CharacterMotor* motor = root->getComponent<CharacterMotor>();
    // With no working motor the body is moved directly, without collision, gravity or jumping.
    if (!motor || !motor->isActiveAndEnabled()) {
        root->setPosition(root->position() + horizontal * dt);
        return;
    }
    if (motor->isGrounded()) {
        // fallSpeed_ counts downwards, so a jump sets it negative and gravity brings it back up
        // through zero. With a jumpSpeed of 5 and gravity of 10 the top is reached after half a
        // second.
        fallSpeed_ = controls.pressed(in, "jump") ? -jumpSpeed : kGroundedFallSpeed;
    } else {
        fallSpeed_ += gravity * dt;
    }
    motor->Move((horizontal - glm::vec3(0, fallSpeed_, 0)) * dt);
    if (motor->isGrounded() && fallSpeed_ > kGroundedFallSpeed) fallSpeed_ = kGroundedFallSpeed;
}

// Besides returning the speed factor, this moves the stance on by dt, so it must run once a frame;
// a second call would crouch him twice as fast.
float ShooterPlayer::crouch(bool down, float dt) {
    const float rate = dt / std::max(crouchSeconds, 1e-3f);
    crouch_ = std::clamp(crouch_ + (down ? rate : -rate), 0.0f, 1.0f);
    // The view's own object keeps whatever else moves it; only the drop changes.
    const WeaponSet* set = weaponSet();
    if (MouseLook* look = set ? set->mouseLook() : nullptr) {
        const float drop = crouchDrop * crouch_;
        // Only the change since the last call is applied: with a crouchDrop of 0.6, going from a
        // quarter to half crouched lowers the view by 0.15. viewDropped_ has to match what was
        // really applied, so both change only when there is a view to move.
        look->gameObject().transform().localPosition.y += viewDropped_ - drop;
        viewDropped_ = drop;
    }
    // Blends from full speed to crouchSpeedFactor: at a factor of 0.5, half crouched gives 0.75.
    return 1.0f + (crouchSpeedFactor - 1.0f) * crouch_;
}

void ShooterPlayer::onLateUpdate() {
    World& w = *gameObject().world();
    fadeOverlays(w.time().deltaTime);
    // The overlays are faded even after death, so a hit marker still disappears, but a dead player
    // no longer aims or auto-fires.
    if (!dead_) aimTest();
}

void ShooterPlayer::aimTest() {
    WeaponSet* set = weaponSet();
    if (!set) return;
    const std::optional<RayHit> hit = castAimRay(set->aimOrigin(), set->aimDirection());
    Weapon* inHand = set->current();
    if (GameObject* o = crosshair.get()) {
        if (auto* image = o->getComponent<ui::Image>()) {
            const bool onTarget = hit && isLivingTarget(*hit);
            image->color = onTarget ? Color{1.0f, 0.25f, 0.2f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f};
            // The colour above is written anew with full alpha each frame, so hiding the cross
            // behind a scope has to come after it.
            if (inHand && inHand->scoped()) image->color.a = 0.0f;
        }
        // Down the sights the cross closes in: the spread is tighter.
        const float size = inHand && inHand->aiming() ? kAimedCrosshairScale : 1.0f;
        glm::vec3& scale = o->transform().localScale;
        // Closes part of the remaining gap each frame, 0.6 of it at 0.05 seconds; the limit of 1
        // keeps a long frame from overshooting. Unscaled time is used here, so slowed game time
        // does not slow the crosshair.
        scale += (glm::vec3(size) - scale) * std::min(1.0f, gameObject().world()->time().unscaledDeltaTime * 12.0f);
    }
    // Auto-fire has its own target test, apart from the one that reddens the crosshair, and leaves
    // melee weapons out.
    if (autoFire && hit && inHand && inHand->kind != WeaponKind::Melee && isAutoFireTarget(*hit)) inHand->Fire();
}

void ShooterPlayer::fadeOverlays(float dt) {
    if (painAlpha_ > 0.0f && !dead_) {
        // The rate is set so that the strongest tint, 0.7, takes painFadeSeconds to clear; a
        // weaker one of 0.35 is gone in half that time. Death stops the fade and so keeps the
        // screen red.
        painAlpha_ = std::max(0.0f, painAlpha_ - dt / std::max(painFadeSeconds, 1e-3f) * 0.7f);
        // The pain tint covers the whole screen: it stays off while the lens is up.
        setAlpha(painFade, scopeLens(*gameObject().world()) ? 0.0f : painAlpha_);
        if (painAlpha_ <= 0.0f) {
            // Once clear, the overlay object is switched off altogether; hurt() switches it on
            // again at the next blow.
            if (GameObject* fade = painFade.get()) fade->setActive(false);
        }
    }
    if (hitMarkerAlpha_ > 0.0f) {
        hitMarkerAlpha_ = std::max(0.0f, hitMarkerAlpha_ - dt / std::max(hitMarkerSeconds, 1e-3f));
        setAlpha(hitMarker, hitMarkerAlpha_);
    }
}

} // namespace rl
