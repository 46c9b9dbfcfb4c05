/*
 * Turns UTF-8 text into lines of placed glyphs in a single pass. build decodes one character at a
 * time, moves a pen along and appends to glyphs_; a newline, an overflow or the end of the text
 * hands a glyph range to finishLine, which measures it and appends a TextLine. Lines refer to
 * glyphs_ by index, and x restarts at zero on each line. Glyphs are kept by pointer, so they must
 * stay in place while the layout is read.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/render/Utf8.h"

namespace rl {
namespace {

bool isBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

} // namespace

void TextLayout::build(const Font& font, std::string_view utf8, float pixelSize, float wrapWidth) {
    lines_.clear();
    glyphs_.clear();
    metrics_ = {};
    pixelSize = std::max(pixelSize, 0.0f);
    scale_ = pixelSize / font.basePixelSize();
    lineHeight_ = font.lineHeight(pixelSize);
    ascent_ = font.ascent(pixelSize);
    // Empty text yields no lines and zero height, but scale, line height and ascent are already
    // set. A lone newline yields two empty lines.
    if (utf8.empty()) return;

    const bool wrap = wrapWidth > 0.0f;
    std::uint32_t lineStart = 0;
    std::int64_t lastSpace = -1; // glyph index of the last break opportunity on this line
    float pen = 0.0f;
    char32_t previous = 0;
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        char32_t c = decodeUtf8(utf8, offset);
        // Skipped before previous changes, so CRLF counts as one break.
        if (c == '\r') continue;
        if (c == '\n') {
            finishLine(lineStart, static_cast<std::uint32_t>(glyphs_.size()));
            lineStart = static_cast<std::uint32_t>(glyphs_.size());
            lastSpace = -1;
            pen = 0.0f;
            previous = 0;
            continue;
        }
        const bool space = isBreakingSpace(c);
        const Glyph& g = font.glyph(c == '\t' ? U' ' : c);
        const float advance = g.advance * scale_ * (c == '\t' ? 4.0f : 1.0f);
        if (glyphs_.size() > lineStart) pen += font.kerning(previous, c) * scale_;

        // Spaces may hang past the edge, and a glyph wider than the box is still placed when it is
        // first on its line. With wrapWidth 50 and advances of 10, "ab cdef" overflows at e, since
        // 50 + 10 > 50.
        if (wrap && !space && pen + advance > wrapWidth && glyphs_.size() > lineStart) {
            if (lastSpace >= lineStart) {
                // Move the word after the last space down to a new line.
                const auto breakAt = static_cast<std::uint32_t>(lastSpace);
                finishLine(lineStart, breakAt);
                // The space at the break stays in glyphs_ but belongs to neither line.
                lineStart = breakAt + 1;
                // In the example above c moves from 30 to 0, d from 40 to 10 and the pen from 50
                // to 20. When nothing follows the space yet, shifting by the pen itself puts the
                // coming glyph at 0.
                const float shift = lineStart < glyphs_.size() ? glyphs_[lineStart].x : pen;
                for (std::size_t i = lineStart; i < glyphs_.size(); ++i) glyphs_[i].x -= shift;
                pen -= shift;
            } else {
                // One word wider than the box: break it between characters.
                finishLine(lineStart, static_cast<std::uint32_t>(glyphs_.size()));
                lineStart = static_cast<std::uint32_t>(glyphs_.size());
                pen = 0.0f;
            }
            lastSpace = -1;
        }
        if (space) lastSpace = static_cast<std::int64_t>(glyphs_.size());
        glyphs_.push_back({&g, pen});
        pen += advance;
        previous = c;
    }
    finishLine(lineStart, static_cast<std::uint32_t>(glyphs_.size()));

    for (const TextLine& line : lines_) metrics_.width = std::max(metrics_.width, line.width);
    metrics_.lineCount = static_cast<int>(lines_.size());
    metrics_.height = lineHeight_ * static_cast<float>(lines_.size());
}

void TextLayout::finishLine(std::uint32_t first, std::uint32_t end) {
    TextLine line{0.0f, first, end - first};
    for (std::uint32_t i = first; i < end; ++i) {
        const PlacedGlyph& p = glyphs_[i];
        // Trailing spaces drop out of the width, while inner ones still count through the x of the
        // glyph after them.
        if (isBreakingSpace(p.glyph->codepoint)) continue;
        line.width = std::max(line.width, p.x + p.glyph->advance * scale_);
    }
    lines_.push_back(line);
}

} // namespace rl
