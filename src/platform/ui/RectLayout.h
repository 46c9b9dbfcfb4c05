#pragma once
// The anchor and offset model of UI rects, as pure functions.
//
// Layout space is in canvas units with y pointing up: (x, y) of a layout
// rect is its lower-left corner. anchorMin/anchorMax are fractions of the
// parent rect (0,0 lower-left, 1,1 upper-right); the pivot is a fraction of
// the element's own rect; anchoredPosition moves the pivot away from the
// anchor reference point; sizeDelta is what the element adds to the anchor
// span (its plain size when both anchors coincide).
//
// Screen space is the renderer's: pixels, y down, (x, y) the top-left corner.
#include <glm/vec2.hpp>

#include "platform/render/RenderTypes.h"

namespace rl::ui {

struct Anchoring {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
};

// The element's rect inside `parent`; a negative size collapses to zero.
Rect anchoredRect(const Rect& parent, const Anchoring& a);

// Scale-with-screen-size: canvas units to pixels. The width and height
// ratios are blended in log space by `match` (0 width, 1 height), so a wider
// phone neither crops nor shrinks everything by the full width ratio.
// Degenerate sizes (a minimised 0x0 window) count as 1 pixel.
float canvasScale(glm::vec2 screenSize, glm::vec2 referenceResolution, float match);

// Maps an element's local layout coordinates to screen pixels. The canvas
// itself is origin (0, screenHeight), scale (s, s); element scales compose.
struct ScreenFrame {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};

    Rect toScreen(const Rect& layout) const;
    glm::vec2 toScreen(glm::vec2 layoutPoint) const;
    glm::vec2 toLayout(glm::vec2 screenPoint) const;
    Rect toLayout(const Rect& screen) const;
    // A child frame scaled by `factor` about `pivotPoint` (layout coordinates).
    ScreenFrame scaledAbout(glm::vec2 pivotPoint, glm::vec2 factor) const;
};

ScreenFrame canvasFrame(float scale, float screenHeight);

bool contains(const Rect& r, glm::vec2 p);
Rect intersection(const Rect& a, const Rect& b);
bool isEmpty(const Rect& r);

// The sizeDelta that gives the element `size` along one axis.
inline float sizeDeltaFor(float size, float parentSize, float anchorMin, float anchorMax) {
    return size - parentSize * (anchorMax - anchorMin);
}

} // namespace rl::ui
