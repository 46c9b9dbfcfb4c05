#pragma once
// What a bullet or a blast hurts. A hit collider's object, or the nearest
// ancestor, carries a component that implements this: an enemy's hit box, or
// one of the shooter kit's own characters.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace rl {

class GameObject;
class KitEnemy;

// The name the kit's reports give the player as a killer.
inline constexpr const char* kPlayerKiller = "Player";

struct ShotHit {
    float damage = 0.0f;              // the weapon's, before the body part's multiplier
    glm::vec3 origin{0.0f};           // the firing weapon's world position
    glm::vec3 point{0.0f};            // where the round struck
    glm::vec3 direction{0, 0, 1};     // the round's travel, unit length
    const GameObject* part = nullptr; // the collider's object that took it
    std::string killer = kPlayerKiller;
    float flown = -1.0f;              // metres the round flew; negative: unknown (the death report
                                      // then measures from origin to the character)
};

class DamageReceiver {
public:
    // Still alive: worth shooting at (auto-fire, the crosshair's colour).
    virtual bool livingTarget() const = 0;
    virtual void takeShot(const ShotHit& hit) = 0;
    // Whether takeShot(hit) would kill it now (asked before a round lands).
    virtual bool wouldKill(const ShotHit& hit) const = 0;
    // `damage` already falls off with the distance from the blast; `killer`
    // is whoever set it off (the player's grenade: kPlayerKiller), if anyone.
    virtual void takeBlast(float damage, const glm::vec3& centre, const std::optional<std::string>& killer) = 0;
    // The character the receiver belongs to; a blast hurts each one once
    // however many of its parts it reaches.
    virtual KitEnemy* owner() const = 0;

protected:
    ~DamageReceiver() = default;
};

// The receiver on `hit` or on its nearest ancestor that has one; null when none.
DamageReceiver* findDamageReceiver(const GameObject& hit);

} // namespace rl
