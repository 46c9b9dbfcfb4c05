/*
 * Covers fonts from loading through measuring to the glyph atlas and its disk cache, using real
 * font files. Measuring tests compare one measurement with another or with a line count, so they
 * hold without knowing exact glyph widths. The atlas tests find a glyph's pixels through its UV
 * rectangle and look at their alpha before and after baking. Baking is on demand, so pixels mean
 * something only after a bake call or a restore from the cache. Most tests share one regular font;
 * those that need an unbaked atlas load their own.
 */
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "FontTestSupport.h"
#include "platform/engine/cache/DiskCache.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace rl {
namespace {

using test::regularFont;

// Failure is a null font plus a message; the message must carry the path so that a bad asset can
// be traced.
TEST(Font, MissingFileIsAnErrorNamingTheFile) {
    std::string error;
    EXPECT_EQ(Font::load("/no/such/dir/Missing.ttf", error), nullptr);
    EXPECT_NE(error.find("/no/such/dir/Missing.ttf"), std::string::npos) << error;
}

TEST(Font, NonFontFileIsAnError) {
    std::string error;
    EXPECT_EQ(Font::load("/etc/hostname", error), nullptr);
    EXPECT_NE(error.find("/etc/hostname"), std::string::npos) << error;
}

TEST(Font, BothGameFontsLoadWithLatin1AndPunctuation) {
    for (const char* path : {test::kRegularFontPath, test::kBoldFontPath}) {
        std::string error;
        const auto font = Font::load(path, error);
        ASSERT_NE(font, nullptr) << error;
        EXPECT_GT(font->glyphCount(), 300u);
        for (char32_t c : {U'A', U'\u00E9', U'\u00FF', U'\u2014', U'\u2026', U'\u20AC'}) {
            // The lookup hands back a replacement glyph for a character the font lacks, so getting
            // a glyph proves nothing; its codepoint has to match.
            EXPECT_EQ(font->glyph(c).codepoint, c) << static_cast<unsigned>(c);
        }
    }
}

TEST(Font, UnknownCharactersUseTheReplacementGlyph) {
    EXPECT_EQ(regularFont().glyph(U'\u4E2D').codepoint, kReplacementCharacter);
}

struct MeasureCase {
    const char* name;
    std::string text;
    float wrapWidth;
    int lines;
};

void PrintTo(const MeasureCase& c, std::ostream* os) { *os << c.name; }

class MeasureLines : public testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureLines, CountsLinesAndHeight) {
    const MeasureCase& c = GetParam();
    const TextMetrics m = regularFont().measure(c.text, 20.0f, c.wrapWidth);
    EXPECT_EQ(m.lineCount, c.lines);
    // Height follows from the line count alone, so empty text, with zero lines, has zero height.
    EXPECT_FLOAT_EQ(m.height, c.lines * regularFont().lineHeight(20.0f));
}

// Each newline opens another line even with nothing after it, so "a\n" has 2 lines and "\n\n" has
// 3, while empty text has none. In a box 0.5 wide no letter fits, yet each line still takes one
// word; "a b c" therefore ends at 3 lines instead of producing empty ones forever.
INSTANTIATE_TEST_SUITE_P(
    Table, MeasureLines,
    testing::Values(MeasureCase{"empty", "", 0, 0}, MeasureCase{"single", "Sniper", 0, 1},
                    MeasureCase{"newline", "Sniper\nRifle", 0, 2}, MeasureCase{"trailingNewline", "a\n", 0, 2},
                    MeasureCase{"onlyNewlines", "\n\n", 0, 3}, MeasureCase{"carriageReturnIgnored", "a\r\nb", 0, 2},
                    MeasureCase{"noWrapWhenWide", "one two three", 1000, 1},
                    MeasureCase{"zeroWidthMeansNoWrap", "one two three", 0, 1},
                    MeasureCase{"wrapNeverEmptiesALine", "a b c", 0.5f, 3}),
    [](const testing::TestParamInfo<MeasureCase>& info) { return info.param.name; });

TEST(TextMeasure, WidthScalesWithPixelSize) {
    const Font& font = regularFont();
    const TextMetrics small = font.measure("Headshot bonus", 16.0f);
    const TextMetrics large = font.measure("Headshot bonus", 48.0f);
    EXPECT_GT(small.width, 50.0f);
    // Advances and kerning scale linearly: 48 / 16 = 3. Rounding to whole pixels per glyph would
    // break this.
    EXPECT_NEAR(large.width, small.width * 3.0f, 0.01f);
    EXPECT_EQ(font.measure("", 16.0f).width, 0.0f);
}

// Spaces at the end would push right-aligned or centred text off its place; leading ones are kept
// as deliberate indentation.
TEST(TextMeasure, TrailingSpacesDoNotCount) {
    const Font& font = regularFont();
    EXPECT_FLOAT_EQ(font.measure("Reload   ", 20.0f).width, font.measure("Reload", 20.0f).width);
    EXPECT_GT(font.measure("   Reload", 20.0f).width, font.measure("Reload", 20.0f).width);
}

TEST(TextMeasure, WrappedLinesStayInsideTheWidth) {
    const Font& font = regularFont();
    const std::string text = "Hold your breath to steady the scope, then squeeze the trigger gently. "
                             "Wind and distance both move the bullet.";
    for (float width : {60.0f, 120.0f, 200.0f, 333.0f}) {
        TextLayout layout;
        // The same width serves as wrap limit and as upper bound for each line, so a space hanging
        // at a break must not be counted.
        layout.build(font, text, 18.0f, width);
        EXPECT_GT(layout.metrics().lineCount, 1);
        for (const TextLine& line : layout.lines()) EXPECT_LE(line.width, width) << "width " << width;
        EXPECT_LE(layout.metrics().width, width);
    }
}

TEST(TextMeasure, WrapBreaksAfterTheLastWordThatFits) {
    const Font& font = regularFont();
    const float twoWords = font.measure("one two", 20.0f).width;
    // The extra unit keeps rounding from wrapping "two" early, yet is too little for "three". The
    // block is then as wide as the wider of its two lines.
    const TextMetrics m = font.measure("one two three", 20.0f, twoWords + 1.0f);
    EXPECT_EQ(m.lineCount, 2);
    EXPECT_FLOAT_EQ(m.width, std::max(twoWords, font.measure("three", 20.0f).width));
}

TEST(TextMeasure, NewlinesAndWrappingCombine) {
    const Font& font = regularFont();
    const float width = font.measure("alpha bravo", 20.0f).width + 0.5f;
    // The wrap puts "charlie" on the second line and the newline starts "delta" on a third.
    EXPECT_EQ(font.measure("alpha bravo charlie\ndelta", 20.0f, width).lineCount, 3);
    // Both texts just fit, so the third line is the empty one between the newlines.
    EXPECT_EQ(font.measure("alpha bravo\n\nalpha bravo", 20.0f, width).lineCount, 3);
}

TEST(TextMeasure, AWordWiderThanTheBoxBreaksBetweenLetters) {
    const Font& font = regularFont();
    TextLayout layout;
    layout.build(font, "Supercalifragilistic", 20.0f, 40.0f);
    EXPECT_GE(layout.metrics().lineCount, 4);
    // Summing glyphs over the lines shows that breaking inside the word neither drops nor repeats
    // a letter: it has 20.
    std::uint32_t glyphs = 0;
    for (const TextLine& line : layout.lines()) {
        EXPECT_GT(line.glyphCount, 0u);
        EXPECT_LE(line.width, 40.0f);
        glyphs += line.glyphCount;
    }
    EXPECT_EQ(glyphs, 20u);
}

TEST(TextMeasure, InvalidBytesMeasureAsReplacementCharacters) {
    const Font& font = regularFont();
    // The literals are split before "b" because a hex escape takes every hex digit that follows,
    // and b is one. EF BF BD is U+FFFD in UTF-8, so a bad byte must be as wide as that character.
    EXPECT_FLOAT_EQ(font.measure("a\xFF" "b", 20.0f).width, font.measure("a\xEF\xBF\xBD" "b", 20.0f).width);
    EXPECT_GT(font.measure("\xC0\xAF", 20.0f).width, 0.0f);
}

TEST(TextMeasure, KerningTightensKnownPairs) {
    const Font& font = regularFont();
    EXPECT_LT(font.kerning(U'A', U'V'), 0.0f);
    // A negative kerning value counts only if measuring applies it between the pair, hence the
    // second check.
    EXPECT_LT(font.measure("AV", 40.0f).width, font.measure("A", 40.0f).width + font.measure("V", 40.0f).width);
}

TEST(FontAtlas, GlyphsAreBakedWhereTheirUvsPoint) {
    const Font& font = regularFont();
    // Must come before the pixels are read: until then the glyph's place in the atlas is blank.
    font.bake("I");
    const AlphaImage& atlas = font.atlas();
    ASSERT_FALSE(atlas.empty());
    const Glyph& g = font.glyph(U'I');
    // The middle of the I's stem is inside the outline; the padding corner is far outside.
    const int x0 = static_cast<int>(g.uv.x * atlas.width);
    // UVs are fractions of the atlas, so multiplying by its size gives the texel of the glyph's
    // top-left corner.
    const int y0 = static_cast<int>(g.uv.y * atlas.height);
    EXPECT_GT(atlas.at(x0 + g.width / 2, y0 + g.height / 2), 160);
    EXPECT_LT(atlas.at(x0 + 1, y0 + 1), 40);
}

TEST(FontAtlas, GlyphsAreBakedOnlyWhenFirstDrawnAndTheirRowsReported) {
    std::string error;
    const auto font = Font::load(test::kRegularFontPath, error); // a fresh font: nothing baked yet
    ASSERT_NE(font, nullptr) << error;
    const AlphaImage& atlas = font->atlas();
    // The glyph already has its place and size before baking, so these coordinates stay valid for
    // both ink checks.
    const Glyph& w = font->glyph(U'W');
    const int x0 = static_cast<int>(w.uv.x * atlas.width), y0 = static_cast<int>(w.uv.y * atlas.height);
    // Highest alpha inside the glyph's rectangle; 0 means nothing has been baked there.
    auto inkOf = [&] {
        int most = 0;
        for (int y = y0; y < y0 + w.height; ++y)
            for (int x = x0; x < x0 + w.width; ++x) most = std::max<int>(most, atlas.at(x, y));
        return most;
    };
    EXPECT_EQ(inkOf(), 0);

    const std::uint64_t before = font->atlasRevision();
    // The repeated letter is baked once, and the call raises the revision by one.
    EXPECT_TRUE(font->bake("WW"));
    EXPECT_FALSE(font->bake("W")) << "a baked glyph is not baked again";
    EXPECT_EQ(font->atlasRevision(), before + 1);
    // The range runs from top up to but not including bottom. It may be larger than the glyph but
    // must contain all its rows, or an upload of only those rows would miss some. With nothing
    // new, both ends are equal.
    const auto [top, bottom] = font->rowsChangedSince(before);
    EXPECT_LE(top, y0);
    EXPECT_GE(bottom, y0 + w.height);
    EXPECT_GT(inkOf(), 160); // inside the outline
    const auto [after, none] = font->rowsChangedSince(font->atlasRevision());
    EXPECT_EQ(after, none);

    // A character the font lacks bakes its stand-in; broken UTF-8 ends the walk without hanging.
    EXPECT_TRUE(font->bake("ð"));
    font->bake("À");
}

// Baked glyphs kept in the disk cache come back in a fresh font without being
// baked again; a damaged entry, or one from another font, restores nothing.
TEST(FontAtlas, BakedGlyphsComeBackFromTheCacheUnlessItIsDamaged) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder;
    // removing it first clears leftovers from an earlier process with the same id.
    const fs::path folder = fs::temp_directory_path() / ("ridgeline-glyph-cache-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // Declared before the fonts, which receive its address, so it is destroyed after them.
    const DiskCache cache(folder, "test");
    auto fresh = [&](const char* path) {
        std::string error;
        auto font = Font::load(path, error);
        // Attached before any bake, so a font can take over kept glyphs instead of baking them.
        if (font) font->useGlyphCache(&cache);
        return font;
    };
    auto alphaOf = [](const Font& font, char32_t c) {
        const AlphaImage& atlas = font.atlas();
        const Glyph& g = font.glyph(c);
        // Rounds rather than truncates: a product such as 41.9999 must give column 42, or the copy
        // would be shifted by a pixel.
        const int x0 = static_cast<int>(std::lround(g.uv.x * atlas.width));
        const int y0 = static_cast<int>(std::lround(g.uv.y * atlas.height));
        std::vector<std::uint8_t> out;
        for (int y = y0; y < y0 + g.height; ++y)
            for (int x = x0; x < x0 + g.width; ++x) out.push_back(atlas.at(x, y));
        return out;
    };

    const auto first = fresh(test::kRegularFontPath);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->keepBakedGlyphs()) << "nothing baked yet";
    EXPECT_TRUE(first->bake("Wg"));
    // Writes the two glyphs out and reports that it did; the fonts loaded below depend on this
    // entry.
    EXPECT_TRUE(first->keepBakedGlyphs());
    EXPECT_FALSE(first->keepBakedGlyphs()) << "nothing new since";

    const auto second = fresh(test::kRegularFontPath);
    ASSERT_NE(second, nullptr);
    // Compared before the second font bakes anything, so matching pixels can only have come from
    // the cache.
    EXPECT_EQ(alphaOf(*second, U'W'), alphaOf(*first, U'W'));
    EXPECT_FALSE(second->bake("gW")) << "both came from the cache";
    EXPECT_TRUE(second->bake("x")) << "others are baked as usual";

    const auto bold = fresh(test::kBoldFontPath);
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(bold->bake("W")) << "the entry belongs to the regular font";

    // Cutting three bytes off each file imitates an interrupted write. The next font must notice
    // and bake again rather than show partial glyphs.
    for (const auto& entry : fs::directory_iterator(folder)) fs::resize_file(entry.path(), fs::file_size(entry.path()) - 3);
    const auto damaged = fresh(test::kRegularFontPath);
    ASSERT_NE(damaged, nullptr);
    EXPECT_TRUE(damaged->bake("W")) << "a damaged entry reads as missing";
    fs::remove_all(folder);
}

} // namespace
} // namespace rl
