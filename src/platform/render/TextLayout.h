#pragma once
// Breaks UTF-8 text into lines and places glyphs; measuring and drawing both use
// it, so what is measured is exactly what is drawn.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"

namespace rl {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// Where drawn text goes relative to its position (the box's top-left corner).
// A zero box width or height aligns around the position itself.
struct TextBox {
    float width = 0.0f;
    float height = 0.0f;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = false; // word-wrap at the box width
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    float x = 0.0f; // pen position from the line's start, in requested pixels
};

struct TextLine {
    float width = 0.0f; // trailing spaces excluded
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
};

class TextLayout {
public:
    // Reuses its buffers, so one layout object can serve a whole frame of text.
    void build(const Font& font, std::string_view utf8, float pixelSize, float wrapWidth);

    TextMetrics metrics() const { return metrics_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    float lineHeight() const { return lineHeight_; }
    float ascent() const { return ascent_; }
    float scale() const { return scale_; } // requested pixels per base-size pixel

private:
    void finishLine(std::uint32_t first, std::uint32_t end);

    std::vector<TextLine> lines_;
    std::vector<PlacedGlyph> glyphs_;
    TextMetrics metrics_;
    float lineHeight_ = 0.0f;
    float ascent_ = 0.0f;
    float scale_ = 1.0f;
};

} // namespace rl
