#pragma once
// The player ("Player/FPS Player"): hit points, walking, the aim test with
// auto-fire, the overlays (pain fade, crosshair, hit marker) and death.
//
// Walking moves the player's root (this object's parent) through the
// CharacterMotor on it, by the kit's controls (KitControls.h: w a s d or a
// pad stick, or SetMoveInput from a touch stick; left shift runs, space
// jumps, the crouch button held crouches: the view drops by crouchDrop, he
// walks slower and shows less of himself to enemies). Every frame, after the view has turned, the aim
// ray is cast from the view camera (see AimTest.h); with autoFire set and
// anything but bare hands in hand, the weapon in hand fires in each frame
// its target rule holds.
//
// Hurt, the pain fade flashes (the kit activates it and deactivates it once
// it has faded); a round that strikes a living enemy flashes the hit marker
// (its image's alpha; the level owns its activation, as it does the
// crosshair's). At 0 hit points the player dies: the weapons go down, the
// view sinks to the ground, and then GameController.LevelFaild() is called.
#include <glm/vec2.hpp>

#include "platform/kits/shooter/PlayerPresence.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class CharacterMotor;
class WeaponSet;

class ShooterPlayer : public Component, public PlayerPresence {
    RL_COMPONENT(ShooterPlayer)
public:
    float hitPoints = 200.0f;
    float maximumHitPoints = 200.0f;
    bool autoFire = false;
    Ref<GameObject> painFade;
    Ref<GameObject> crosshair;
    Ref<GameObject> hitMarker;
    Ref<GameObject> weapons; // "FPS Weapons"; null: the sibling of that name

    float walkSpeed = 4.0f;
    float runSpeed = 6.5f;
    float jumpSpeed = 5.0f;
    float gravity = 20.0f;
    float foodHealSeconds = 4.0f;    // food and drink heal over this long
    float painFadeSeconds = 0.8f;
    float hitMarkerSeconds = 0.25f;
    float deathEffectSeconds = 1.5f; // from the fatal hit to the report
    float crouchDrop = 0.6f;         // metres the view drops crouched
    float crouchSpeedFactor = 0.45f;
    float crouchVisibility = 0.5f;   // how much of him enemies see crouched, against standing
    float crouchSeconds = 0.2f;      // to go down or come up

    // Hurts the player; ignored once dead. hurtFrom also tells the HUD
    // where the harm came from (CombatLog).
    void ApplyDamage(float amount);
    void hurtFrom(float amount, const glm::vec3& from);
    // Adds hit points up to maximumHitPoints: at once, or (food and drink)
    // spread over foodHealSeconds. Ignored once dead.
    void HealPlayer(float amount, bool isFoodOrDrink);
    void ShowHitMarker();
    // The touch stick: x right, y forward, each -1..1; joins the keys.
    void SetMoveInput(float x, float y) { stick_ = {x, y}; }

    bool isDead() const { return dead_; }
    WeaponSet* weaponSet() const;
    // Where enemies look and shoot at: the view camera, else the root raised to eye height.
    glm::vec3 eyePosition() const;
    GameObject* body() const { return gameObject().parent(); }

    // 0 standing upright .. 1 fully crouched.
    float crouchAmount() const { return crouch_; }

    // PlayerPresence.
    bool presenceAlive() const override { return !dead_ && gameObject().activeInHierarchy(); }
    glm::vec3 presenceEye() const override { return eyePosition(); }
    glm::vec3 presenceFeet() const override;
    float presenceVisibility() const override { return 1.0f + (crouchVisibility - 1.0f) * crouch_; }
    void hurtByEnemy(float damage, const glm::vec3& from) override { hurtFrom(damage, from); }

    static void reflect(TypeBuilder<ShooterPlayer>& t);

protected:
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void hurt(float amount);
    void walk(float dt);
    // Goes down or comes up toward the crouch button's state; the walking speed factor.
    float crouch(bool down, float dt);
    void aimTest();
    void fadeOverlays(float dt);
    Routine dieRoutine();
    Routine healRoutine(float amount);

    glm::vec2 stick_{0.0f};
    float fallSpeed_ = 0.0f;
    float painAlpha_ = 0.0f;
    float hitMarkerAlpha_ = 0.0f;
    float crouch_ = 0.0f;
    float viewDropped_ = 0.0f; // what the crouch took off the view's height
    bool dead_ = false;
};

} // namespace rl
