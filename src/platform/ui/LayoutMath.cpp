/*
 * Computes child rects for rows, columns and grids, and the size that would hold them, from the
 * arguments alone. Both placing functions clear the output, shrink the rect by the padding, align
 * the children as one block in what remains and then step from child to child. With y pointing up,
 * vertical steps start at the top edge and subtract. Measuring and placing a grid share gridShape,
 * so they agree on columns and rows for the same inner width.
 */
#include "platform/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace rl::ui {

Rect shrink(const Rect& r, const RectOffset& p) {
    // The lower-left corner moves by the full padding even when the size is clamped to zero.
    return {r.x + p.left, r.y + p.bottom, std::max(r.width - p.horizontal(), 0.0f),
            std::max(r.height - p.vertical(), 0.0f)};
}

namespace {

// Total main-axis length of the children with spacing between them.
float blockLength(std::span<const glm::vec2> sizes, int axis, float spacing) {
    float total = 0.0f;
    for (const glm::vec2& s : sizes) total += s[axis];
    // size() is unsigned, so subtracting 1 from an empty list would wrap to a huge count.
    if (!sizes.empty()) total += spacing * static_cast<float>(sizes.size() - 1);
    return total;
}

} // namespace

void placeLinear(const Rect& rect, const LinearLayout& l, std::span<const glm::vec2> sizes, std::vector<Rect>& out) {
    out.clear();
    if (sizes.empty()) return;
    const Rect inner = shrink(rect, l.padding);
    const glm::vec2 align = anchorFraction(l.alignment);
    const int main = l.vertical ? 1 : 0;
    const int cross = 1 - main;
    const glm::vec2 innerSize{inner.width, inner.height};
    const bool expandMain = l.vertical ? l.expandHeight : l.expandWidth;
    const bool expandCross = l.vertical ? l.expandWidth : l.expandHeight;

    // Negative when the children overflow; alignment then spreads the overflow, half to each side
    // when centred.
    float free = innerSize[main] - blockLength(sizes, main, l.spacing);
    // Inner width 320 with three children of 60 and spacing 10 leaves 320 - 200 = 120, so each
    // grows by 40 to 100.
    const float share = expandMain && free > 0.0f ? free / static_cast<float>(sizes.size()) : 0.0f;
    // Once shared out there is nothing left to align along the main axis.
    if (share > 0.0f) free = 0.0f;

    // Pen along the main axis: columns run from the top down, rows from the left.
    float pen = l.vertical ? inner.y + inner.height - free * (1.0f - align.y) : inner.x + free * align.x;
    for (const glm::vec2& s : sizes) {
        glm::vec2 size = s;
        size[main] += share;
        if (expandCross) size[cross] = innerSize[cross];
        Rect r;
        r.width = size.x;
        r.height = size.y;
        if (l.vertical) {
            r.y = pen - size.y;
            r.x = inner.x + (inner.width - size.x) * align.x;
            pen -= size.y + l.spacing;
        } else {
            r.x = pen;
            r.y = inner.y + (inner.height - size.y) * align.y;
            pen += size.x + l.spacing;
        }
        out.push_back(r);
    }
}

glm::vec2 linearPreferredSize(const LinearLayout& l, std::span<const glm::vec2> sizes) {
    const int main = l.vertical ? 1 : 0;
    const int cross = 1 - main;
    glm::vec2 size{0.0f};
    size[main] = blockLength(sizes, main, l.spacing);
    for (const glm::vec2& s : sizes) size[cross] = std::max(size[cross], s[cross]);
    return size + glm::vec2(l.padding.horizontal(), l.padding.vertical());
}

glm::ivec2 gridShape(const GridLayout& g, std::size_t count, float innerWidth) {
    const int n = static_cast<int>(count);
    if (n == 0) return {0, 0};
    const int fixed = std::max(g.constraintCount, 1);
    int columns = 1;
    switch (g.constraint) {
        case GridConstraint::FixedColumnCount: columns = fixed; break;
        // Division rounding up: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
        case GridConstraint::FixedRowCount: columns = (n + fixed - 1) / fixed; break;
        case GridConstraint::Flexible: {
            const float step = g.cellSize.x + g.spacing.x;
            // The last column has no spacing after it, so one spacing is added to the width first:
            // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. A step of zero or
            // less cannot be divided by and puts the cells in one row.
            columns = step > 0.0f ? static_cast<int>(std::floor((innerWidth + g.spacing.x) / step)) : n;
            break;
        }
    }
    // At least 1 keeps the divisions below valid; at most n keeps unused columns out of the
    // aligned block.
    columns = std::clamp(columns, 1, n);
    // A fixed row count is kept, not derived from the columns: 4 cells in 3 rows make 2 columns,
    // from which the rounding would give only 2 rows.
    const int rows = g.constraint == GridConstraint::FixedRowCount ? std::min(fixed, n) : (n + columns - 1) / columns;
    return {columns, rows};
}

void placeGrid(const Rect& rect, const GridLayout& g, std::size_t count, std::vector<Rect>& out) {
    out.clear();
    if (count == 0) return;
    const Rect inner = shrink(rect, g.padding);
    const glm::ivec2 shape = gridShape(g, count, inner.width);
    const glm::vec2 block = glm::vec2(shape) * g.cellSize + glm::vec2(shape - 1) * g.spacing;
    const glm::vec2 align = anchorFraction(g.alignment);
    const float left = inner.x + (inner.width - block.x) * align.x;
    const float top = inner.y + inner.height - (inner.height - block.y) * (1.0f - align.y);
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        // In a shape of 3 columns and 2 rows, index 4 lands in column 1, row 1 when rows fill
        // first, and in column 2, row 0 when columns do.
        const int column = g.startAxis == GridAxis::Horizontal ? index % shape.x : index / shape.y;
        const int row = g.startAxis == GridAxis::Horizontal ? index / shape.x : index % shape.y;
        const float x = left + static_cast<float>(column) * (g.cellSize.x + g.spacing.x);
        const float yTop = top - static_cast<float>(row) * (g.cellSize.y + g.spacing.y);
        out.push_back({x, yTop - g.cellSize.y, g.cellSize.x, g.cellSize.y});
    }
}

glm::vec2 gridPreferredSize(const GridLayout& g, std::size_t count, float availableWidth) {
    const glm::ivec2 shape = gridShape(g, count, std::max(availableWidth - g.padding.horizontal(), 0.0f));
    // An empty grid has shape (0, 0), where shape - 1 would add negative spacing; only the padding
    // counts then.
    const glm::vec2 block = count == 0 ? glm::vec2(0.0f) : glm::vec2(shape) * g.cellSize + glm::vec2(shape - 1) * g.spacing;
    return block + glm::vec2(g.padding.horizontal(), g.padding.vertical());
}

} // namespace rl::ui
