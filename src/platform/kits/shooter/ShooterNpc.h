#pragma once
// The shooter kit's own enemy character: hit points and an alive mark, set
// when it comes to life and cleared when it dies. Rounds strike its body
// parts (colliders on it or under it; on layer 13 auto-fire takes them as
// targets), each part multiplying the damage by its entry in partMultipliers
// (1 when it has none). At 0 hit points it reports once to the level:
// NPCDie(name of the part hit, distance from the attacker, "Player"), or
// NPCDie("Explosion", 0, no killer) for a blast; then it falls over and
// stays, ignoring further damage.
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/shooter/DamageReceiver.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

struct BodyPartDamage {
    static constexpr const char* typeName = "BodyPartDamage";
    std::string part; // the part object's name
    float multiplier = 1.0f;

    static void reflect(TypeBuilder<BodyPartDamage>& t) {
        t.field("part", &BodyPartDamage::part).field("multiplier", &BodyPartDamage::multiplier);
    }
};

class ShooterNpc : public Component, public DamageReceiver, public KitEnemy {
    RL_COMPONENT(ShooterNpc)
public:
    float hitPoints = 100.0f;
    bool alive = false;
    std::vector<BodyPartDamage> partMultipliers;
    Ref<GameObject> head; // the aim point; null: 1.6 above the feet
    float fallSeconds = 0.6f;

    float multiplierFor(const std::string& partName) const;

    // DamageReceiver
    bool livingTarget() const override { return alive; }
    void takeShot(const ShotHit& hit) override;
    bool wouldKill(const ShotHit& hit) const override;
    void takeBlast(float damage, const glm::vec3& centre, const std::optional<std::string>& killer) override;
    KitEnemy* owner() const override { return const_cast<ShooterNpc*>(this); }
    // KitEnemy
    bool enemyAlive() const override { return alive; }
    glm::vec3 headPoint() const override;
    glm::vec3 chestPoint() const override;
    GameObject& enemyObject() const override { return gameObject(); }

    static void reflect(TypeBuilder<ShooterNpc>& t);

protected:
    void onCreate() override { alive = true; }

private:
    void die(const std::string& hitBody, float distance, const std::optional<std::string>& killBy);
};

} // namespace rl
