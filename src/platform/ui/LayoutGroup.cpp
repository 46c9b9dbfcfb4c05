/*
 * Packs the fields of the group components into plain layout structs and hands them to the
 * stateless placement functions. Placing and measuring both go through settings(), so the two work
 * from the same values, and a changed field counts from the next call.
 */
#include "platform/ui/LayoutGroup.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(VerticalLayoutGroup)
RL_DEFINE_COMPONENT(HorizontalLayoutGroup)
RL_DEFINE_COMPONENT(GridLayoutGroup)

LinearLayout LinearLayoutGroup::settings() const {
    // Filled by position: the order must match LinearLayout's members, and the two adjacent bools
    // would swap without a compile error.
    return {vertical_, spacing, padding, childAlignment, childForceExpandWidth, childForceExpandHeight};
}

void LinearLayoutGroup::place(const Rect& rect, std::span<const glm::vec2> sizes, std::vector<Rect>& out) const {
    placeLinear(rect, settings(), sizes, out);
}

glm::vec2 LinearLayoutGroup::preferredSize(std::span<const glm::vec2> sizes, float) const {
    return linearPreferredSize(settings(), sizes);
}

GridLayout GridLayoutGroup::settings() const {
    return {cellSize, spacing, padding, childAlignment, constraint, constraintCount, startAxis};
}

void GridLayoutGroup::place(const Rect& rect, std::span<const glm::vec2> sizes, std::vector<Rect>& out) const {
    // Only the number of children counts; their own sizes are ignored because each cell is
    // cellSize.
    placeGrid(rect, settings(), sizes.size(), out);
}

glm::vec2 GridLayoutGroup::preferredSize(std::span<const glm::vec2> sizes, float availableWidth) const {
    return gridPreferredSize(settings(), sizes.size(), availableWidth);
}

void GridLayoutGroup::reflect(TypeBuilder<GridLayoutGroup>& t) {
    reflectGroup(t);
    t.field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("startAxis", &GridLayoutGroup::startAxis)
        .field("constraint", &GridLayoutGroup::constraint)
        .field("constraintCount", &GridLayoutGroup::constraintCount);
}

} // namespace rl::ui
