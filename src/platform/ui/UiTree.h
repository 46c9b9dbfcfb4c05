#pragma once
// One frame's laid-out UI: every element of every root canvas with its
// screen rect, clip and inherited canvas-group state, in drawing order
// (canvases by sortingOrder, then hierarchy order; later siblings on top).
// Building it runs the layout: fitters, sliders, input fields, layout
// groups and scroll clamping write their results into the RectTransforms.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/RenderTypes.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiPart.h"

namespace rl {
class World;
}

namespace rl::ui {

struct UiNode {
    GameObject* object = nullptr;
    UiParts parts;
    int parent = -1;       // index of the enclosing element, -1 for a canvas
    Rect rect;             // layout space (canvas units, y up)
    Rect screenRect;       // pixels, y down
    Rect clip;             // what ancestors' masks and viewports leave visible (pixels)
    bool clipped = false;  // clip is narrower than the screen
    float pixelScale = 1;  // pixels per layout unit (text sizes)
    float alpha = 1.0f;    // product of canvas-group alphas above and here
    bool groupInteractable = true;
    bool blocksRaycasts = true;
};

class UiTree {
public:
    void build(const World& world, glm::vec2 screenSize, const FontSet& fonts);

    const std::vector<UiNode>& nodes() const { return nodes_; }
    // Index of the object's node, -1 when it is not on an active canvas.
    int indexOf(const GameObject& object) const;
    // Topmost element whose raycast target is under the point, -1 for none.
    int raycast(glm::vec2 screenPoint) const;
    // The first Button, Slider or InputField at `index` or above it, -1 for none.
    int selectableAt(int index) const;
    // The first Slider or ScrollRect at `index` or above it, -1 for none.
    int dragHandlerAt(int index) const;
    // The first touch control (TouchControl.h) at `index` or above it, -1 for none.
    int touchControlAt(int index) const;
    unsigned pass() const { return pass_; }

private:
    struct Context {
        Rect clip;
        bool clipped = false;
        float alpha = 1.0f;
        bool interactable = true;
        bool blocks = true;
    };
    struct ScrollEntry {
        ScrollRect* scroll;
        const GameObject* viewport;
        const GameObject* content;
        Rect viewScreen;
        bool viewKnown;
    };

    void visit(GameObject& object, const Rect& parentRect, const ScreenFrame& parentFrame, Context ctx,
               const Rect* placed, int parent);
    void clampScrollContent(GameObject& object, RectTransform& rt, const ScreenFrame& parentFrame, Rect& rect);
    // The anchoring after a ContentSizeFitter on the object has sized it.
    Anchoring fittedAnchoring(GameObject& object, const UiParts& parts, const Rect& parentRect);
    glm::vec2 preferredSize(GameObject& object, const UiParts& parts, const Rect& current);
    // Sizes of the active children a layout group places (those with a RectTransform).
    void childSizes(GameObject& object, const Rect& rect, std::vector<glm::vec2>& sizes,
                    std::vector<const GameObject*>* placedChildren = nullptr);

    std::vector<UiNode> nodes_;
    std::vector<ScrollEntry> scrolls_;
    // (object, node index) sorted by object, built on the first lookup of a pass.
    mutable std::vector<std::pair<const GameObject*, int>> lookup_;
    mutable bool lookupBuilt_ = false;
    const FontSet* fonts_ = nullptr;
    glm::vec2 screen_{1.0f};
    unsigned pass_ = 0;
};

} // namespace rl::ui
