#pragma once
// An enemy's health (on the enemy's root). `alive` is set when the component
// comes to life and cleared at death; the player's side reads it to tell a
// living enemy (auto-fire, the crosshair, the bot).
//
// Damage comes through the enemy's hit boxes (HitBox.h). When health falls
// to 0 or below, the enemy reports exactly once to the level:
//   hit by the player's weapon: NPCDie(name of the hit box, distance from the
//     firing weapon's position to the enemy, "Player")
//   caught in a blast:          NPCDie("Explosion", 0, no killer)
// and posts its fall to AwarenessLog (comrades who see it grow suspicious),
// then it stops walking and falls (the Animator's "Die" trigger when it has
// one, otherwise it tilts over) and stays where it fell.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "platform/kits/shooter/DamageReceiver.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class HitBox;

class EnemyHealth : public Component, public KitEnemy {
    RL_COMPONENT(EnemyHealth)
public:
    static constexpr const char* kHeadBoxName = "NeckHead";
    static constexpr const char* kChestBoxName = "Chest";
    static constexpr const char* kDieTrigger = "Die";
    static constexpr float kBodySeenFrom = 60.0f; // comrades this close who look its way grow suspicious

    float health = 100.0f;
    bool alive = false;
    float fallSeconds = 0.8f; // the tilt, for enemies without a "Die" animation

    void takeHit(const HitBox& box, const ShotHit& hit);
    // killer: whoever set the blast off, if anyone (the report names it).
    void takeBlastDamage(float damage, const std::optional<std::string>& killer = std::nullopt);
    // Where the latest attack came from, once per attack (the behaviour turns to it).
    std::optional<glm::vec3> takeAlarm();
    int deathReports() const { return deathReports_; }

    // KitEnemy
    bool enemyAlive() const override { return alive; }
    glm::vec3 headPoint() const override;
    glm::vec3 chestPoint() const override;
    GameObject& enemyObject() const override { return gameObject(); }

    static void reflect(TypeBuilder<EnemyHealth>& t);

protected:
    void onCreate() override { alive = true; }

private:
    glm::vec3 boxCentre(const char* name, float fallbackHeight) const;
    void die(const std::string& hitBody, float distance, const std::optional<std::string>& killBy);

    std::optional<glm::vec3> alarm_;
    int deathReports_ = 0;
};

} // namespace rl
