#pragma once
// Whether the player has a shot: a round from `eye` toward `point` (on the
// enemy) would strike that enemy, or reach the point with nothing in the way.
#include <glm/vec3.hpp>

namespace rl {

class KitEnemy;

bool clearShot(const glm::vec3& eye, const KitEnemy& enemy, const glm::vec3& point);

} // namespace rl
