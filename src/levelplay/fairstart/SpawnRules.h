#pragma once
// A fair start, as plain functions: the player turned toward where the
// enemies will be, and the enemies spread so that no two stand shoulder to
// shoulder.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace ridgeline::rules {

// Enemies of one mission stand at least this far apart when they appear.
inline constexpr float kSpawnSpacing = 6.0f;

// The middle of the points (the origin for none).
glm::vec3 centreOf(const std::vector<glm::vec3>& points);

// Degrees about the vertical axis that turn a body facing +z to face `to`
// from `from` (0 when they stand on one spot).
float yawToward(const glm::vec3& from, const glm::vec3& to);

// Where the next enemy appears, given the spawn point drawn for it and where
// those before it stand: the drawn point when it is `spacing` clear of them;
// otherwise the point farthest from all of them, if that one is clear;
// otherwise a spot `spacing` (then twice that) round the drawn point clear of
// them all; failing everything, the drawn point.
glm::vec3 spreadSpawn(std::size_t drawn, const std::vector<glm::vec3>& points, const std::vector<glm::vec3>& placed,
                      float spacing = kSpawnSpacing);

} // namespace ridgeline::rules
