/*
 * Draws a laid-out UI tree as renderer quads and text. draw() walks the nodes in tree order, so
 * later nodes land on top of earlier ones, and within a node the image goes under the text. Images
 * choose between plain, sliced and filled drawing, and most of their pieces pass through quad(),
 * which crops them to the node's clip rect. Text is handed over whole when its rect fits the clip
 * and line by line otherwise. layout_ is scratch space, rebuilt for a text that is cropped or
 * carries the caret.
 */
#include "platform/ui/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/NineSlice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rl::ui {
namespace {

constexpr Rect kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

// Shared edges count as inside, so a rect equal to its clip is not treated as cropped.
bool inside(const Rect& r, const Rect& clip) {
    return r.x >= clip.x && r.y >= clip.y && r.x + r.width <= clip.x + clip.width && r.y + r.height <= clip.y + clip.height;
}

TextBox textBox(const Text& t, const Rect& screen) {
    // The alignment number packs two choices, column as the remainder by 3 and row as the
    // quotient: 5 gives column 2, the right, and row 1, the middle.
    const int i = static_cast<int>(t.alignment);
    TextBox box;
    box.width = screen.width;
    box.height = screen.height;
    box.align = static_cast<TextAlign>(i % 3);
    box.verticalAlign = static_cast<TextVerticalAlign>(i / 3);
    box.wrap = t.wrap;
    return box;
}

// Mode 0 is the start, 1 the middle and 2 the end: content of 40 in a box of 100 is offset by 0,
// 30 or 60.
float alignOffset(float box, float content, int mode) { return mode == 0 ? 0.0f : (box - content) * (mode == 1 ? 0.5f : 1.0f); }

// Keeps the sprite's proportions inside `r`, placed by the pivot.
Rect fitAspect(const Rect& r, glm::vec2 spriteSize, glm::vec2 pivot) {
    // Both sprite sides must be above zero, which drawImage() checks before calling. A square
    // sprite in a 200 by 100 rect becomes 100 by 100, and a pivot x of 0.5 moves it 50 to the
    // right.
    const float aspect = spriteSize.x / spriteSize.y;
    Rect out = r;
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * pivot.x;
    } else {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * (1.0f - pivot.y); // screen y runs down
    }
    return out;
}

} // namespace

// Crops the texture area by the same fractions as the rect, so the visible part keeps its scale. A
// rect from 0 to 100 cut to 25 to 100 has u0 0.25 and u1 1, so a full UV becomes x 0.25, width
// 0.75. On false, outUv is not written but outRect is.
bool clipQuad(const Rect& rect, const Rect& uv, const Rect& clip, Rect& outRect, Rect& outUv) {
    outRect = intersection(rect, clip);
    if (isEmpty(outRect) || rect.width <= 0.0f || rect.height <= 0.0f) return false;
    const float u0 = (outRect.x - rect.x) / rect.width, u1 = (outRect.x + outRect.width - rect.x) / rect.width;
    const float v0 = (outRect.y - rect.y) / rect.height, v1 = (outRect.y + outRect.height - rect.y) / rect.height;
    outUv = {uv.x + uv.width * u0, uv.y + uv.height * v0, uv.width * (u1 - u0), uv.height * (v1 - v0)};
    return true;
}

void UiDrawer::draw(const UiTree& tree, Renderer& renderer, const Text* focusedText, bool caretVisible) {
    for (const UiNode& node : tree.nodes()) {
        if (node.alpha <= 0.0f) continue;
        if (node.clipped && isEmpty(intersection(node.screenRect, node.clip))) continue;
        if (node.parts.image) drawImage(node, renderer);
        // Only the focused Text gets the caret; a null focusedText matches no node, since
        // parts.text is non-null here.
        if (node.parts.text) drawText(node, renderer, caretVisible && node.parts.text == focusedText);
    }
}

void UiDrawer::quad(Renderer& renderer, const Rect& rect, const Rect& uv, TextureId texture, const glm::vec4& color,
                    const UiNode& node) const {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    if (!node.clipped) {
        renderer.drawQuad(rect, uv, texture, color);
        return;
    }
    Rect r, u;
    if (clipQuad(rect, uv, node.clip, r, u)) renderer.drawQuad(r, u, texture, color);
}

void UiDrawer::drawImage(const UiNode& node, Renderer& renderer) {
    const Image& image = *node.parts.image;
    const glm::vec4 color = image.drawColor(node.alpha);
    if (color.a <= 0.0f) return;
    // An image with no sprite, or whose lookup gives null, is still drawn: a quad with the default
    // texture id, tinted by its colour.
    const Sprite* sprite = image.sprite.empty() ? nullptr : sprites_.get(image.sprite);
    const TextureId texture = sprite ? sprite->texture : TextureId{};
    const Rect uv = sprite ? sprite->uv : kFullUv;
    Rect r = node.screenRect;
    if (sprite && image.preserveAspect && sprite->size.x > 0.0f && sprite->size.y > 0.0f) {
        r = fitAspect(r, sprite->size, node.parts.rect ? node.parts.rect->pivot : glm::vec2(0.5f));
    }

    const float a = std::clamp(image.fillAmount, 0.0f, 1.0f);
    const bool fromEnd = image.fillOrigin == 1;
    switch (image.fillMethod) {
        case ImageFill::None:
            if (sprite && image.sliced && sprite->border.any()) {
                drawSliced(node, renderer, r, *sprite, color);
            } else {
                quad(renderer, r, uv, texture, color, node);
            }
            break;
        case ImageFill::Horizontal:
        case ImageFill::Vertical: {
            // The filled part of the rect; origin 0 is the left, or the bottom (the far end in screen rows).
            const bool horizontal = image.fillMethod == ImageFill::Horizontal;
            // skip is the share left out before the filled part, counted from the left or the top.
            // A vertical bar filled 0.25 from the bottom skips 0.75, so of 100 rows the last 25
            // are drawn.
            const float skip = horizontal ? (fromEnd ? 1.0f - a : 0.0f) : (fromEnd ? 0.0f : 1.0f - a);
            const Rect part = horizontal ? Rect{r.x + r.width * skip, r.y, r.width * a, r.height}
                                         : Rect{r.x, r.y + r.height * skip, r.width, r.height * a};
            if (sprite && image.sliced && sprite->border.any()) {
                // A bordered bar keeps its caps: the slices shrink to the filled part.
                if (a > 0.0f) drawSliced(node, renderer, part, *sprite, color);
            } else {
                // The UV is cut by the same fractions as the rect, so the picture is uncovered
                // rather than squeezed. An amount of 0 gives an empty rect, which quad() drops.
                const Rect partUv = horizontal ? Rect{uv.x + uv.width * skip, uv.y, uv.width * a, uv.height}
                                               : Rect{uv.x, uv.y + uv.height * skip, uv.width, uv.height * a};
                quad(renderer, part, partUv, texture, color, node);
            }
            break;
        }
        case ImageFill::Radial360:
            // Only a partial turn needs the radial call: 0 draws nothing and 1 is an ordinary
            // quad.
            if (a <= 0.0f) break;
            if (a >= 1.0f) {
                quad(renderer, r, uv, texture, color, node);
            } else {
                renderer.drawImage(r, uv, texture, color, FillMethod::Radial360, a);
            }
            break;
    }
}

void UiDrawer::drawSliced(const UiNode& node, Renderer& renderer, const Rect& r, const Sprite& sprite,
                          const glm::vec4& color) {
    // Borders are sprite pixels at one layout unit each.
    for (const SlicePart& part : nineSlice(r, sprite, node.pixelScale)) {
        // Slices go through quad() one by one, so each is cropped on its own and those without
        // area vanish.
        quad(renderer, part.rect, part.uv, sprite.texture, color, node);
    }
}

void UiDrawer::drawText(const UiNode& node, Renderer& renderer, bool withCaret) {
    const Text& text = *node.parts.text;
    const Font* font = fonts_.pick(text.bold);
    if (!font) return;
    const glm::vec4 color = text.drawColor(node.alpha);
    if (color.a <= 0.0f) return;
    const Rect& screen = node.screenRect;
    // The size is chosen against the rect in layout units and then scaled to the screen: 20 at a
    // pixelScale of 1.5 gives 30 pixels.
    const float pixelSize = text.sizeFor(*font, {node.rect.width, node.rect.height}) * node.pixelScale;
    if (pixelSize <= 0.0f) return;
    const TextBox box = textBox(text, screen);
    const glm::vec2 position{screen.x, screen.y};

    const bool whole = !node.clipped || inside(screen, node.clip);
    if (whole && !text.text.empty()) renderer.drawText(*font, text.text, position, pixelSize, color, box);
    // The layout below serves only cropped text and the caret, so ordinary text stops here.
    if (whole && !withCaret) return;

    // Uses the same pixel size and wrap width as the box, so that lines and caret are placed to
    // match it.
    layout_.build(*font, text.text, pixelSize, box.wrap ? box.width : 0.0f);
    const float lineHeight = layout_.lineHeight();
    const float top = screen.y + alignOffset(box.height, layout_.metrics().height, static_cast<int>(box.verticalAlign));
    if (!whole) {
        // Line by line: only lines whose middle is inside the clip.
        TextBox lineBox = box;
        // The lines are already broken and lineTop places them, so only the horizontal alignment
        // still applies; wrapping or aligning them vertically again would shift them.
        lineBox.height = 0.0f;
        lineBox.verticalAlign = TextVerticalAlign::Top;
        lineBox.wrap = false;
        std::string line;
        for (std::size_t i = 0; i < layout_.lines().size(); ++i) {
            const float lineTop = top + lineHeight * static_cast<float>(i);
            const float middle = lineTop + lineHeight * 0.5f;
            if (middle < node.clip.y || middle >= node.clip.y + node.clip.height) continue;
            const TextLine& l = layout_.lines()[i];
            line.clear();
            // Rebuilds the line as UTF-8 from its glyphs, because a line is known here by its
            // glyph range and not by a position in the string.
            for (std::uint32_t g = l.firstGlyph; g < l.firstGlyph + l.glyphCount; ++g) {
                line += encodeUtf8(layout_.glyphs()[g].glyph->codepoint);
            }
            renderer.drawText(*font, line, {screen.x, lineTop}, pixelSize, color, lineBox);
        }
    }
    if (!withCaret) return;

    // The caret stands after the last glyph (or at the aligned start of an empty field).
    float x = screen.x + alignOffset(box.width, 0.0f, static_cast<int>(box.align));
    // With no lines laid out, one line height stands in for the content, putting the caret where a
    // first line would be.
    float y = screen.y + alignOffset(box.height, lineHeight, static_cast<int>(box.verticalAlign));
    if (!layout_.lines().empty()) {
        const std::size_t last = layout_.lines().size() - 1;
        const TextLine& l = layout_.lines()[last];
        float pen = 0.0f;
        // A last line without glyphs keeps the pen at 0, so the caret stands at that line's
        // aligned start.
        if (l.glyphCount > 0) {
            const PlacedGlyph& g = layout_.glyphs()[l.firstGlyph + l.glyphCount - 1];
            pen = g.x + g.glyph->advance * layout_.scale();
        }
        x = screen.x + alignOffset(box.width, l.width, static_cast<int>(box.align)) + pen;
        y = top + lineHeight * static_cast<float>(last);
    }
    // Grows with the text but stays at least 2 pixels wide: a size of 20 rounds to 1 and is raised
    // to 2, a size of 40 gives 3.
    const float width = std::max(2.0f, std::round(pixelSize * 0.07f));
    quad(renderer, {std::round(x + 1.0f), y + lineHeight * 0.12f, width, lineHeight * 0.76f}, kFullUv, TextureId{}, color,
         node);
}

} // namespace rl::ui
