#pragma once
// The sky is a grid over the screen with its colour (gradient, sun glow,
// haze and, at Low, clouds) worked out at the grid's corners. The corners are
// numbered row by row and drawn through these indices, two triangles a cell:
// each corner is shaded once instead of once for every triangle that shares
// it (six times), which a software rasteriser pays for on the frame's thread.
#include <cstdint>
#include <vector>

namespace rl::sky {

inline constexpr int kColumns = 48; // matches kGrid in the sky's vertex program
inline constexpr int kRows = 27;
inline constexpr int kCorners = (kColumns + 1) * (kRows + 1);
inline constexpr int kIndexCount = kColumns * kRows * 6;

std::vector<std::uint16_t> gridIndices();

} // namespace rl::sky
