#pragma once
// A body-part box of an enemy (layer 13, with a collider, under the enemy's
// root). A round that strikes it hurts the enemy by the round's damage times
// damageMultiplier; the death report names the box, so the head box is
// called "NeckHead". A blast hurts the enemy once, however many boxes it
// reaches, without the multiplier.
#include "platform/kits/shooter/DamageReceiver.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class EnemyHealth;

class HitBox : public Component, public DamageReceiver {
    RL_COMPONENT(HitBox)
public:
    float damageMultiplier = 1.0f;

    // The enemy's health: on the nearest ancestor that has one.
    EnemyHealth* health() const;

    bool livingTarget() const override;
    void takeShot(const ShotHit& hit) override;
    bool wouldKill(const ShotHit& hit) const override;
    void takeBlast(float damage, const glm::vec3& centre, const std::optional<std::string>& killer) override;
    KitEnemy* owner() const override;

    static void reflect(TypeBuilder<HitBox>& t) { t.field("damageMultiplier", &HitBox::damageMultiplier); }
};

} // namespace rl
