#pragma once
// Lays out the object's ACTIVE children (with a RectTransform) in order,
// overriding their anchors: generated lists are copies placed under a
// group. Children keep their own size unless the group expands them.
#include <span>
#include <vector>

#include "platform/reflect/ComponentType.h"
#include "platform/ui/LayoutMath.h"
#include "platform/ui/UiPart.h"

namespace rl::ui {

class LayoutGroup : public UiPart {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Child rects inside `rect` (this element's layout rect) for the children's own sizes.
    virtual void place(const Rect& rect, std::span<const glm::vec2> sizes, std::vector<Rect>& out) const = 0;
    // The size that holds the children; `availableWidth` matters to flexible grids.
    virtual glm::vec2 preferredSize(std::span<const glm::vec2> sizes, float availableWidth) const = 0;

    void attach(UiParts& parts) override {
        if (!parts.layout) parts.layout = this;
    }

protected:
    template <class T>
    static void reflectGroup(TypeBuilder<T>& t) {
        t.template field<RectOffset>("padding", &LayoutGroup::padding)
            .template field<TextAnchor>("childAlignment", &LayoutGroup::childAlignment);
    }
};

// Vertical and horizontal groups: a column top to bottom, or a row left to right.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Across the group's direction: fill the inner size. Along it: share out free space.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void place(const Rect& rect, std::span<const glm::vec2> sizes, std::vector<Rect>& out) const override;
    glm::vec2 preferredSize(std::span<const glm::vec2> sizes, float availableWidth) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    LinearLayout settings() const;
    template <class T>
    static void reflectLinear(TypeBuilder<T>& t) {
        reflectGroup(t);
        t.template field<float>("spacing", &LinearLayoutGroup::spacing)
            .template field<bool>("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
            .template field<bool>("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
    }

private:
    bool vertical_;
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
    RL_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    static void reflect(TypeBuilder<VerticalLayoutGroup>& t) { reflectLinear(t); }
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
    RL_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    static void reflect(TypeBuilder<HorizontalLayoutGroup>& t) { reflectLinear(t); }
};

// Equal cells in rows (or columns) from the upper-left corner; children are sized to the cell.
class GridLayoutGroup final : public LayoutGroup {
    RL_COMPONENT(GridLayoutGroup)
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void place(const Rect& rect, std::span<const glm::vec2> sizes, std::vector<Rect>& out) const override;
    glm::vec2 preferredSize(std::span<const glm::vec2> sizes, float availableWidth) const override;
    static void reflect(TypeBuilder<GridLayoutGroup>& t);

private:
    GridLayout settings() const;
};

} // namespace rl::ui
