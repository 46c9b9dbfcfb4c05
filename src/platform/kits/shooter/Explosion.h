#pragma once
// A blast: everything that takes damage within `radius` of the centre is
// hurt once, by `damage` at the centre falling linearly to a quarter at the
// edge (measured to the nearest of its parts). Walls do not shelter. The
// player is hurt by half as much (a grenade thrown at one's feet still
// hurts). Enemies near it hear it. A death it causes is reported as an
// "Explosion" at 0 m, with `killer` as the killer: the player for his own
// grenades, none for a blast nobody set off.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace rl {

struct BlastResult {
    int charactersHurt = 0; // enemies and the shooter kit's own characters
    bool playerHurt = false;
};

BlastResult explode(const glm::vec3& centre, float radius, float damage,
                    const std::optional<std::string>& killer = std::nullopt);

// The damage at `distance` from the centre (0 beyond the radius).
float blastDamageAt(float distance, float radius, float damage);

} // namespace rl
