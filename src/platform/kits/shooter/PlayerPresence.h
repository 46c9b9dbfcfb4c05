#pragma once
// What an enemy can perceive of the player, and the one thing it can do to
// him: the seam between the player and every enemy behaviour, so that no AI
// file knows the player's components. ShooterPlayer implements it.
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace rl {

class World;

class PlayerPresence {
public:
    virtual bool presenceAlive() const = 0;
    // Where the player's eyes are (and where a marksman aims), and where he stands.
    virtual glm::vec3 presenceEye() const = 0;
    virtual glm::vec3 presenceFeet() const = 0;
    // How much of him shows, 0..1, from his stance: 1 standing upright,
    // less crouched or lying down. Cover is the watcher's own business.
    virtual float presenceVisibility() const = 0;
    // An enemy's round or blow lands on him; `from` is where it came from
    // (the HUD shows the direction).
    virtual void hurtByEnemy(float damage, const glm::vec3& from) = 0;

protected:
    ~PlayerPresence() = default;
};

// The living, active player of the world, or null.
PlayerPresence* findPlayerPresence(const World& world);

// The player found once and kept while his component lives: a search of the
// world per enemy and frame would cost more than the enemy's thinking.
class PlayerPresenceHandle {
public:
    PlayerPresence* get(const World& world);

private:
    Ref<Component> component_;
    PlayerPresence* presence_ = nullptr;
};

} // namespace rl
