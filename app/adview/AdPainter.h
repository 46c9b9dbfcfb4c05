#pragma once
// Draws what the ad presenter has on screen, over the game's picture and
// its UI (the console overlay goes on top): banners and medium rectangles
// where the mapping puts them, then the full-screen ad over everything.
//
// The cards are the game's own: dark navy panels, the orange accent, white
// bold titles and soft blue-grey body text, a generated ridge picture with
// the topic's icon, and orange buttons with upper-case labels. Long texts
// shrink to fit their box and, at their smallest, end with an ellipsis.
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "adview/AdScreenLayout.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

namespace rl::ui {
class FontSet;
class SpriteLibrary;
}

namespace rl::app {

class AdPainter {
public:
    // `sprites` must belong to the renderer draw() is given (the UI's library does).
    AdPainter(ui::SpriteLibrary& sprites, const ui::FontSet& fonts);

    // `pressed`: what a held pointer presses (AdInput::pressed), drawn pushed in.
    void draw(Renderer& renderer, const AdScreen& screen, const AdScreenMapping& mapping, const AdHit& pressed = {});

private:
    void drawOverlay(const AdPanel& panel, bool pressed);
    void drawFullScreen(const AdPanel& panel, const AdHit& pressed);
    void drawCloseButton(const AdPanel& panel, const AdFullScreenLayout& l, bool pressed);
    void drawBottomBar(const AdPanel& panel, const AdFullScreenLayout& l, bool pressed);

    void fill(const Rect& rect, const glm::vec4& color);
    // A catalog sprite; 9-sliced ones keep their borders at `corner` window pixels per sprite pixel.
    void sprite(std::string_view name, const Rect& rect, const glm::vec4& color, float corner = 1.0f);
    // `text` at the largest size from `size` down to `minSize` (window pixels)
    // at which it fits `box`, wrapped when `wrap`; at the smallest size it is
    // cut at a word with an ellipsis. Returns the height of what it drew.
    float label(std::string_view text, const Rect& box, float size, float minSize, const glm::vec4& color, bool bold,
               TextAlign align, TextVerticalAlign verticalAlign, bool wrap);

    ui::SpriteLibrary& sprites_;
    const ui::FontSet& fonts_;
    // During draw():
    Renderer* renderer_ = nullptr;
    const AdScreenMapping* mapping_ = nullptr;
    float scale_ = 1.0f; // window pixels per reference unit
};

} // namespace rl::app
