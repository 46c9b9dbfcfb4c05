#pragma once
// Placement of layout-group children as pure functions, in layout space
// (canvas units, y up). Rows run left to right, columns top to bottom.
#include <cstddef>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/RenderTypes.h"
#include "platform/ui/TextAnchor.h"

namespace rl::ui {

struct RectOffset {
    static constexpr const char* typeName = "RectOffset";
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static void reflect(TypeBuilder<RectOffset>& t) {
        t.field("left", &RectOffset::left)
            .field("right", &RectOffset::right)
            .field("top", &RectOffset::top)
            .field("bottom", &RectOffset::bottom);
    }
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

Rect shrink(const Rect& r, const RectOffset& padding);

struct LinearLayout {
    bool vertical = true;
    float spacing = 0.0f;
    RectOffset padding;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Cross axis: fill the inner size. Main axis: share out any free space.
    bool expandWidth = false;
    bool expandHeight = false;
};

// One rect per size, in order.
void placeLinear(const Rect& rect, const LinearLayout& layout, std::span<const glm::vec2> sizes, std::vector<Rect>& out);
// The size that holds every child with padding and spacing.
glm::vec2 linearPreferredSize(const LinearLayout& layout, std::span<const glm::vec2> sizes);

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
RL_ENUM(GridConstraint, {{"Flexible", GridConstraint::Flexible},
                         {"FixedColumnCount", GridConstraint::FixedColumnCount},
                         {"FixedRowCount", GridConstraint::FixedRowCount}})
enum class GridAxis { Horizontal, Vertical };
RL_ENUM(GridAxis, {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}})

struct GridLayout {
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    RectOffset padding;
    TextAnchor alignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    GridAxis startAxis = GridAxis::Horizontal; // fill rows first, or columns first
};

// Columns and rows for `count` cells; a flexible grid fits as many columns
// as `innerWidth` holds (at least one).
glm::ivec2 gridShape(const GridLayout& grid, std::size_t count, float innerWidth);
void placeGrid(const Rect& rect, const GridLayout& grid, std::size_t count, std::vector<Rect>& out);
glm::vec2 gridPreferredSize(const GridLayout& grid, std::size_t count, float availableWidth);

} // namespace rl::ui
