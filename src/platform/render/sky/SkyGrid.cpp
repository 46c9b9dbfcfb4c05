/*
 * Lists the grid's cells row by row as six 16-bit indices each, numbering a corner by its row
 * times the corners in a row, plus its column.
 */
#include "platform/render/sky/SkyGrid.h"

namespace rl::sky {

std::vector<std::uint16_t> gridIndices() {
    static_assert(kCorners <= 65536, "corners are numbered in 16 bits");
    std::vector<std::uint16_t> indices;
    indices.reserve(kIndexCount);
    // A row has one corner more than cells, so the first cell uses 0, 1, 50 and 0, 50, 49.
    constexpr int stride = kColumns + 1;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const auto corner = [&](int dx, int dy) {
                return static_cast<std::uint16_t>((row + dy) * stride + column + dx);
            };
            // Corners (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1), as the cells were always cut.
            indices.insert(indices.end(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
        }
    }
    return indices;
}

} // namespace rl::sky
