#pragma once
// The player's aim test: the ray from the view camera along its forward
// direction against the shot mask, and the auto-fire rule for what it meets.
// Auto-fire pulls the trigger for a hit nearer than kAutoFireRange that is
// either an enemy hit box (layer 13) whose character is still alive, or a
// surface tagged "Metal".
#include <optional>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsQuery.h"

namespace rl {

inline constexpr float kAutoFireRange = 50.0f;
inline constexpr float kAimRayLength = 1000.0f;

std::optional<RayHit> castAimRay(const glm::vec3& origin, const glm::vec3& direction);
bool isAutoFireTarget(const RayHit& hit);
// A living character's part: the crosshair turns red over one.
bool isLivingTarget(const RayHit& hit);

} // namespace rl
