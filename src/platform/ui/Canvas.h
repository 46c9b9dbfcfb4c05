#pragma once
// A root of UI, drawn over the 3D image (screen-space overlay). Its layout
// space is the reference resolution scaled to the screen (see canvasScale);
// canvases with a higher sortingOrder draw on top, equal ones in hierarchy
// order. A canvas under another canvas is an ordinary element of the outer one.
#include <vector>

#include "platform/reflect/ComponentType.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiPart.h"

namespace rl {
class World;
}

namespace rl::ui {

class Canvas final : public UiPart {
    RL_COMPONENT(Canvas)
public:
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float match = 0.5f; // 0: follow the width, 1: the height
    int sortingOrder = 0;

    Canvas() = default;
    Canvas(const Canvas& other) = default;
    ~Canvas() override;

    static void reflect(TypeBuilder<Canvas>& t);
    void attach(UiParts& parts) override {
        if (!parts.canvas) parts.canvas = this;
    }

    // Canvas units to pixels and the canvas size in units for a screen.
    float scaleFor(glm::vec2 screenSize) const { return canvasScale(screenSize, referenceResolution, match); }
    glm::vec2 sizeFor(glm::vec2 screenSize) const;

    // Enabled canvases of a world that are not inside another canvas, in
    // drawing order (sortingOrder, then hierarchy order).
    static std::vector<Canvas*> rootCanvases(const World& world);

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace rl::ui
