#pragma once
// Submits a laid-out UI to the renderer in drawing order: images (plain,
// 9-sliced, filled, aspect-kept), labels and the caret of the focused input
// field. The renderer has no scissor, so clipping by scroll viewports and
// masks is done here: quads are cut to the clip rect (texture coordinates
// follow), labels that straddle its edge draw only the lines whose middle
// is inside, and a partly hidden radial fill draws whole.
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiTree.h"

namespace rl::ui {

class Text;

class UiDrawer {
public:
    UiDrawer(SpriteLibrary& sprites, const FontSet& fonts) : sprites_(sprites), fonts_(fonts) {}

    // `caretVisible`: the blink phase; `focusedText` shows the caret.
    void draw(const UiTree& tree, Renderer& renderer, const Text* focusedText, bool caretVisible);

private:
    void drawImage(const UiNode& node, Renderer& renderer);
    void drawText(const UiNode& node, Renderer& renderer, bool withCaret);
    void drawSliced(const UiNode& node, Renderer& renderer, const Rect& rect, const Sprite& sprite, const glm::vec4& color);
    void quad(Renderer& renderer, const Rect& rect, const Rect& uv, TextureId texture, const glm::vec4& color,
              const UiNode& node) const;

    SpriteLibrary& sprites_;
    const FontSet& fonts_;
    TextLayout layout_;
};

// The part of `rect` inside `clip` with its texture coordinates cut to match;
// false when nothing is left.
bool clipQuad(const Rect& rect, const Rect& uv, const Rect& clip, Rect& outRect, Rect& outUv);

} // namespace rl::ui
