#pragma once
// A TrueType font with a signed-distance glyph atlas: glyphs are baked once at
// one base size and stay crisp when drawn smaller or larger. Every glyph has
// its place in the atlas from the start, but is baked only when text using it
// is first drawn: the few glyphs of a loading screen cost milliseconds, the
// whole character set half a second.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/AlphaImage.h"
#include "platform/render/RenderTypes.h"

namespace rl {

class DiskCache;

struct Glyph {
    char32_t codepoint = 0;
    int fontGlyphIndex = 0;
    float advance = 0.0f;  // all metrics in base-size pixels
    float offsetX = 0.0f;  // bitmap top-left relative to pen position and baseline (y down)
    float offsetY = 0.0f;
    int width = 0;         // bitmap size, distance-field padding included
    int height = 0;
    Rect uv;               // place in the atlas, 0..1
};

struct TextMetrics {
    float width = 0.0f;
    float height = 0.0f;
    int lineCount = 0;
};

class Font {
public:
    // Null and a message naming the file when it is missing or not a font.
    static std::unique_ptr<Font> load(const std::string& path, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Word-wrapped at wrapWidth when it is above zero; '\n' always breaks.
    TextMetrics measure(std::string_view utf8, float pixelSize, float wrapWidth = 0.0f) const;

    // Characters the atlas lacks draw as U+FFFD.
    const Glyph& glyph(char32_t codepoint) const;
    float kerning(char32_t left, char32_t right) const; // base-size pixels, ASCII pairs
    float basePixelSize() const { return kBasePixelSize; }
    float lineHeight(float pixelSize) const { return lineHeight_ * pixelSize / kBasePixelSize; }
    float ascent(float pixelSize) const { return ascent_ * pixelSize / kBasePixelSize; }
    std::size_t glyphCount() const { return glyphs_.size(); }

    // Bakes the glyphs of `utf8` the atlas lacks; true when it baked any.
    bool bake(std::string_view utf8) const;
    // The distance field (128 = outline edge), holding the glyphs baked so
    // far. Not thread-safe.
    const AlphaImage& atlas() const;
    // Changes whenever glyphs are baked.
    std::uint64_t atlasRevision() const { return revision_; }
    // The atlas rows [top, bottom) that changed after `revision` (empty: top == bottom).
    std::pair<int, int> rowsChangedSince(std::uint64_t revision) const;
    // Tells renderers apart fonts that may share an address over time.
    std::uint64_t serial() const { return serial_; }
    const std::string& path() const { return path_; }

    // Glyphs an earlier run baked come from `cache` when the atlas is first
    // made (an entry keyed by the font file's contents and the bake
    // settings); keepBakedGlyphs() stores what has been baked since.
    void useGlyphCache(const DiskCache* cache) { glyphCache_ = cache; }
    // Stores every glyph baked so far when some are new; false when nothing was written.
    bool keepBakedGlyphs() const;

private:
    struct Face;
    static constexpr float kBasePixelSize = 40.0f;
    static constexpr int kPadding = 6;
    static constexpr int kFirstKerned = 32;
    static constexpr int kKernedCount = 95;

    Font() = default;
    void collectGlyphs();
    void packAtlas();
    void bakeGlyph(int slot) const;
    int slotOf(char32_t codepoint) const;
    std::string glyphCacheKey() const;
    void restoreBakedGlyphs() const;

    std::unique_ptr<Face> face_;
    std::string path_;
    std::uint64_t serial_ = 0;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::vector<Glyph> glyphs_;
    std::vector<int> directLookup_; // codepoint -> glyph slot for the common range
    std::unordered_map<char32_t, int> otherLookup_;
    int fallbackSlot_ = 0;
    std::vector<float> asciiKerning_;
    int atlasWidth_ = 0;
    int atlasHeight_ = 0;
    mutable AlphaImage atlas_;
    mutable std::vector<bool> baked_;
    mutable std::uint64_t revision_ = 0;
    mutable std::vector<std::uint64_t> rowRevision_; // the revision that last changed each row
    const DiskCache* glyphCache_ = nullptr;
    std::size_t faceHash_ = 0;
    mutable bool bakedSinceKept_ = false;
};

} // namespace rl
