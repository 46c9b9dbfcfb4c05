#pragma once
// Seeded value noise that repeats over the unit square, for seamless textures.
// Deterministic on every platform: integer hashing only, no library randomness.
#include <cstdint>

#include <glm/vec2.hpp>

namespace rl {

std::uint32_t hashCell(std::int32_t x, std::int32_t y, std::uint32_t seed);

// uv in the unit square; `cells` lattice cells across each axis. Returns 0..1.
float tileNoise(glm::vec2 uv, glm::ivec2 cells, std::uint32_t seed);
// Octaves doubling in frequency, halving in weight. Returns roughly 0..1.
float tileFbm(glm::vec2 uv, glm::ivec2 cells, int octaves, std::uint32_t seed);

} // namespace rl
