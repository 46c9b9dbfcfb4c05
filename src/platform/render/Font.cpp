// The only translation unit that compiles stb_truetype; STATIC keeps its symbols
// private so another module may embed its own copy without clashing.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "platform/render/Font.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <fstream>
#include <iterator>

#include "platform/engine/cache/DiskCache.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace rl {
namespace {

// Code points below this limit use a flat array of 1280 slots; the rest go through a hash map. The
// limit lies above the Latin and Cyrillic ranges below, so ordinary text avoids hashing.
constexpr char32_t kDirectRange = 0x500;

// Latin-1, Latin Extended-A, Cyrillic, general punctuation and a few symbols
// menus like to use (currency, arrows, stars, check marks).
constexpr std::pair<char32_t, char32_t> kGlyphRanges[] = {
    {0x20, 0x7E},     {0xA0, 0x17F},    {0x400, 0x45F},   {0x2010, 0x2027}, {0x2030, 0x203A},
    {0x20AC, 0x20AC}, {0x2122, 0x2122}, {0x2190, 0x2193}, {0x221E, 0x221E}, {0x2605, 0x2606},
    {0x2665, 0x2665}, {0x2713, 0x2713}, {0x2717, 0x2717}, {0xFFFD, 0xFFFD},
};

// Starts at 1, so the default serial_ of 0 never belongs to a loaded font.
std::atomic<std::uint64_t> nextSerial{1};

} // namespace

// info points into data, so data must not be resized or reassigned once stbtt_InitFont has run.
// Moving the unique_ptr is fine because the Face itself stays put.
struct Font::Face {
    std::vector<unsigned char> data; // stbtt reads from this for the font's lifetime
    stbtt_fontinfo info{};
    float scale = 0.0f;              // font units to base-size pixels
};

// Defined here because unique_ptr needs the complete Face type to destroy it, and the header only
// declares it.
Font::~Font() = default;

// Face data and metrics come first, then collectGlyphs finds sizes and packAtlas gives each glyph
// its place. No distance field is computed here; that waits for bake. Each failure sets error and
// returns null.
std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "font file not found: " + path;
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // An empty file gets offset -1 so that stb_truetype never reads from an empty buffer.
    const int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
        error = "not a TrueType font: " + path;
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, kBasePixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    font->ascent_ = ascent * face->scale;
    // stb_truetype reports descent as a negative number, so subtracting it adds to the height:
    // 1900, -500 and a gap of 100 give 2500 font units.
    font->lineHeight_ = (ascent - descent + gap) * face->scale;
    font->faceHash_ = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(face->data.data()), face->data.size()));
    // Must precede collectGlyphs, which reads the font through face_.
    font->face_ = std::move(face);
    font->path_ = path;
    font->serial_ = nextSerial++;
    font->collectGlyphs();
    if (font->glyphs_.empty()) {
        error = "font has none of the needed characters: " + path;
        return nullptr;
    }
    font->packAtlas();
    return font;
}

void Font::collectGlyphs() {
    const stbtt_fontinfo* info = &face_->info;
    directLookup_.assign(kDirectRange, -1);
    for (const auto& [first, last] : kGlyphRanges) {
        for (char32_t c = first; c <= last; ++c) {
            const int index = stbtt_FindGlyphIndex(info, static_cast<int>(c));
            // Space is kept even when the font lacks it. As the first code point tried, it takes
            // slot 0, which is also the default fallbackSlot_.
            if (index == 0 && c != ' ') continue; // the font lacks it
            Glyph g;
            g.codepoint = c;
            g.fontGlyphIndex = index;
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(info, index, &advance, &bearing);
            g.advance = advance * face_->scale;
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(info, index, face_->scale, face_->scale, &x0, &y0, &x1, &y1);
            // Glyphs without an outline keep width and height 0; they still advance the pen but
            // take no atlas room. Others grow by the padding on every side, so a 20 by 28 box
            // becomes 32 by 40, the size stbtt_GetGlyphSDF produces with the same padding.
            if (x1 > x0 && y1 > y0) {
                g.offsetX = static_cast<float>(x0 - kPadding);
                g.offsetY = static_cast<float>(y0 - kPadding);
                g.width = x1 - x0 + 2 * kPadding;
                g.height = y1 - y0 + 2 * kPadding;
            }
            const int slot = static_cast<int>(glyphs_.size());
            glyphs_.push_back(g);
            if (c < kDirectRange) directLookup_[c] = slot;
            else otherLookup_[c] = slot;
        }
    }
    // The fallback is the replacement character, then the question mark, then slot 0.
    const auto replacement = otherLookup_.find(kReplacementCharacter);
    if (replacement != otherLookup_.end()) fallbackSlot_ = replacement->second;
    else if (directLookup_['?'] >= 0) fallbackSlot_ = directLookup_['?'];

    // Kerning lookups walk font tables; ASCII pairs are cached once here.
    asciiKerning_.assign(kKernedCount * kKernedCount, 0.0f);
    for (int a = 0; a < kKernedCount; ++a) {
        for (int b = 0; b < kKernedCount; ++b) {
            const int ga = stbtt_FindGlyphIndex(info, kFirstKerned + a);
            const int gb = stbtt_FindGlyphIndex(info, kFirstKerned + b);
            // Rows are the left character and columns the right: A (65) followed by V (86) lands
            // at 33 * 95 + 54 = 3189.
            asciiKerning_[a * kKernedCount + b] = stbtt_GetGlyphKernAdvance(info, ga, gb) * face_->scale;
        }
    }
}

void Font::packAtlas() {
    // Shelf packing, tallest glyphs first, into a fixed width; the height grows
    // to the next power of two that fits.
    constexpr int kAtlasWidth = 1024;
    std::vector<int> order(glyphs_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return glyphs_[a].height > glyphs_[b].height; });
    struct Placement {
        int x, y;
    };
    std::vector<Placement> placed(glyphs_.size(), {0, 0});
    int x = 1, y = 1, shelfHeight = 0;
    for (int slot : order) {
        const Glyph& g = glyphs_[slot];
        if (g.width == 0) continue;
        // Every glyph keeps a one-pixel gap to its neighbours and the border, so filtered sampling
        // does not pick up the next glyph. A 32-pixel glyph at x = 1 puts the next one at 34.
        if (x + g.width + 1 > kAtlasWidth) {
            x = 1;
            y += shelfHeight + 1;
            shelfHeight = 0;
        }
        placed[slot] = {x, y};
        x += g.width + 1;
        shelfHeight = std::max(shelfHeight, g.height);
    }
    atlasWidth_ = kAtlasWidth;
    // Doubles from 64 until the last shelf and its border fit, so 300 rows give a height of 512.
    atlasHeight_ = 64;
    while (atlasHeight_ < y + shelfHeight + 1) atlasHeight_ *= 2;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        Glyph& g = glyphs_[i];
        // Both atlas sides are powers of two, so these divisions are exact and the bake and cache
        // code can recover the pixel position by multiplying back.
        g.uv = {static_cast<float>(placed[i].x) / atlasWidth_, static_cast<float>(placed[i].y) / atlasHeight_,
                static_cast<float>(g.width) / atlasWidth_, static_cast<float>(g.height) / atlasHeight_};
    }
}

void Font::bakeGlyph(int slot) const {
    // Marked before the early returns, so a glyph with no outline or no field is not tried again
    // on every draw.
    baked_[slot] = true;
    const Glyph& g = glyphs_[slot];
    if (g.width == 0) return;
    constexpr float kOnEdge = 128.0f;
    int w = 0, h = 0, ox = 0, oy = 0;
    // The outline maps to 128 and the value changes by 128 / 6, about 21, per pixel, so the field
    // fades to 0 just as it reaches the padding's outer edge.
    unsigned char* field = stbtt_GetGlyphSDF(&face_->info, face_->scale, g.fontGlyphIndex, kPadding,
                                             static_cast<unsigned char>(kOnEdge), kOnEdge / kPadding, &w, &h, &ox,
                                             &oy);
    if (field == nullptr) return;
    const int left = static_cast<int>(std::lround(g.uv.x * atlasWidth_));
    const int top = static_cast<int>(std::lround(g.uv.y * atlasHeight_));
    const int rows = std::min(h, g.height);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < std::min(w, g.width); ++col) {
            atlas_.at(left + col, top + row) = field[row * w + col];
        }
    }
    stbtt_FreeSDF(field, nullptr);
    // Rows get the coming revision, because bake raises revision_ only after its loop. All glyphs
    // of one bake call thus share a single revision.
    std::fill(rowRevision_.begin() + top, rowRevision_.begin() + top + rows, revision_ + 1);
}

int Font::slotOf(char32_t c) const {
    if (c < kDirectRange) {
        const int slot = directLookup_[c];
        return slot >= 0 ? slot : fallbackSlot_;
    }
    const auto it = otherLookup_.find(c);
    return it != otherLookup_.end() ? it->second : fallbackSlot_;
}

// The atlas() call must come first: it sizes baked_ and restores cached glyphs, which the loop
// then skips.
bool Font::bake(std::string_view utf8) const {
    atlas();
    bool any = false;
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t before = offset;
        const int slot = slotOf(decodeUtf8(utf8, offset));
        // Stops if decoding consumed nothing, which would otherwise loop forever.
        if (offset == before) break;
        if (baked_[slot]) continue;
        bakeGlyph(slot);
        any = true;
    }
    if (any) {
        ++revision_;
        // Restoring from the cache does not set this flag, so a run that bakes nothing new writes
        // nothing back.
        bakedSinceKept_ = true;
    }
    return any;
}

// The first call creates the image together with baked_ and rowRevision_, then reads the cache. A
// cache set after that point is used for storing but no longer for restoring.
const AlphaImage& Font::atlas() const {
    if (atlas_.empty()) {
        atlas_ = AlphaImage(atlasWidth_, atlasHeight_);
        baked_.assign(glyphs_.size(), false);
        rowRevision_.assign(static_cast<std::size_t>(atlasHeight_), 0);
        restoreBakedGlyphs();
    }
    return atlas_;
}

// A cache entry: a count, then per glyph its slot, code point, width and
// height (32 bits each) and its distance field, a byte a pixel, row by row.
namespace {
constexpr std::size_t kGlyphHeader = 16;

// Words are copied in the machine's own byte order; memcpy avoids alignment trouble, since glyph
// pixels can leave the next header at any offset.
void putWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
    const auto at = out.size();
    out.resize(at + 4);
    std::memcpy(out.data() + at, &value, 4);
}

// The caller must first check that four bytes remain at this offset.
std::uint32_t wordAt(const std::vector<std::uint8_t>& in, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, in.data() + at, 4);
    return value;
}
} // namespace

// A changed font file, base size or padding leads to a different key, so fields baked under other
// settings are not picked up.
std::string Font::glyphCacheKey() const {
    return "glyphs " + std::to_string(faceHash_) + " " + std::to_string(face_->data.size()) + " size " +
           std::to_string(static_cast<int>(kBasePixelSize)) + " padding " + std::to_string(kPadding);
}

// Works in two passes: the first validates every record and notes where its pixels start, the
// second copies them into the atlas. Glyphs absent from the entry stay unbaked and are left to
// bake.
void Font::restoreBakedGlyphs() const {
    if (!glyphCache_) return;
    const auto bytes = glyphCache_->load(glyphCacheKey());
    if (!bytes || bytes->size() < 4) return;
    // Checked whole before anything is used: a stale or odd entry restores nothing.
    struct Entry {
        int slot;
        std::size_t at;
    };
    std::vector<Entry> entries;
    const std::uint32_t count = wordAt(*bytes, 0);
    std::size_t at = 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Earlier checks keep at within the buffer, so this unsigned subtraction cannot wrap.
        if (bytes->size() - at < kGlyphHeader) return;
        const std::uint32_t slot = wordAt(*bytes, at), codepoint = wordAt(*bytes, at + 4);
        const std::uint32_t width = wordAt(*bytes, at + 8), height = wordAt(*bytes, at + 12);
        if (slot >= glyphs_.size()) return;
        const Glyph& g = glyphs_[slot];
        // Slots depend on which characters the font and range table provide, so the code point and
        // size must match as well. The atlas position is not stored, which lets the packing change
        // without spoiling entries.
        if (g.codepoint != codepoint || static_cast<int>(width) != g.width || static_cast<int>(height) != g.height) return;
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        if (bytes->size() - at - kGlyphHeader < pixels) return;
        entries.push_back({static_cast<int>(slot), at + kGlyphHeader});
        at += kGlyphHeader + pixels;
    }
    // Leftover bytes also reject the entry. One 32 by 40 glyph must give exactly 4 + 16 + 1280 =
    // 1300 bytes.
    if (at != bytes->size()) return;
    for (const Entry& e : entries) {
        const Glyph& g = glyphs_[e.slot];
        const int left = static_cast<int>(std::lround(g.uv.x * atlasWidth_));
        const int top = static_cast<int>(std::lround(g.uv.y * atlasHeight_));
        for (int row = 0; row < g.height; ++row) {
            const std::uint8_t* field = bytes->data() + e.at + static_cast<std::size_t>(row) * g.width;
            for (int col = 0; col < g.width; ++col) {
                atlas_.at(left + col, top + row) = field[col];
            }
        }
        baked_[e.slot] = true;
        std::fill(rowRevision_.begin() + top, rowRevision_.begin() + top + g.height, revision_ + 1);
    }
    if (!entries.empty()) ++revision_;
}

// Writes all baked glyphs, restored ones included, so the entry is complete in itself.
bool Font::keepBakedGlyphs() const {
    if (!glyphCache_ || !bakedSinceKept_ || atlas_.empty()) return false;
    std::vector<std::uint8_t> bytes;
    std::uint32_t count = 0;
    // Reserves room for the count, which is filled in after the loop.
    putWord(bytes, 0);
    for (std::size_t slot = 0; slot < glyphs_.size(); ++slot) {
        const Glyph& g = glyphs_[slot];
        if (!baked_[slot] || g.width == 0) continue;
        ++count;
        putWord(bytes, static_cast<std::uint32_t>(slot));
        putWord(bytes, static_cast<std::uint32_t>(g.codepoint));
        putWord(bytes, static_cast<std::uint32_t>(g.width));
        putWord(bytes, static_cast<std::uint32_t>(g.height));
        const int left = static_cast<int>(std::lround(g.uv.x * atlasWidth_));
        const int top = static_cast<int>(std::lround(g.uv.y * atlasHeight_));
        for (int row = 0; row < g.height; ++row) {
            for (int col = 0; col < g.width; ++col) {
                bytes.push_back(atlas_.at(left + col, top + row));
            }
        }
    }
    std::memcpy(bytes.data(), &count, 4);
    bakedSinceKept_ = false;
    return glyphCache_->store(glyphCacheKey(), bytes);
}

// Returns one span from the first to the last changed row, including unchanged rows between:
// changes in rows 3, 4 and 9 give {3, 10}. Before the atlas exists the result is {0, 0}.
std::pair<int, int> Font::rowsChangedSince(std::uint64_t revision) const {
    int top = 0, bottom = 0;
    for (int row = 0; row < static_cast<int>(rowRevision_.size()); ++row) {
        if (rowRevision_[row] <= revision) continue;
        if (top == bottom) top = row;
        bottom = row + 1;
    }
    return {top, bottom};
}

// Metrics and atlas place are valid even before the glyph is baked.
const Glyph& Font::glyph(char32_t c) const { return glyphs_[slotOf(c)]; }

float Font::kerning(char32_t left, char32_t right) const {
    const auto a = static_cast<int>(left) - kFirstKerned;
    const auto b = static_cast<int>(right) - kFirstKerned;
    // Pairs outside codes 32 to 126 get no kerning.
    if (a < 0 || b < 0 || a >= kKernedCount || b >= kKernedCount) return 0.0f;
    return asciiKerning_[a * kKernedCount + b];
}

// Runs a full layout on each call and keeps only its metrics, so measuring the same text again
// repeats the work.
TextMetrics Font::measure(std::string_view utf8, float pixelSize, float wrapWidth) const {
    TextLayout layout;
    layout.build(*this, utf8, pixelSize, wrapWidth);
    return layout.metrics();
}

} // namespace rl
