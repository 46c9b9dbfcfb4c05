/*
 * Generates textures, icons and interface sprites in memory and checks their pixels by property
 * rather than against stored images. Tiling surfaces run as parameterised tests over named
 * generator functions taking a size and a seed: all must repeat for a seed, and those without
 * joints must also wrap. Icons and sprites are probed at chosen pixels, mainly centres, corners
 * and edges, where the expected colour or alpha follows from the shape.
 */
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/TextureGenerator.h"

namespace rl {
namespace {

using Surface = std::function<Image(int, std::uint32_t)>;

// The name doubles as the test's suffix, so it must be unique within its table and hold only
// characters valid in a test name.
struct SurfaceCase {
    std::string name;
    Surface make;
};

void PrintTo(const SurfaceCase& c, std::ostream* os) { *os << c.name; }

// Mean absolute difference between two columns (or rows) of pixels.
double lineDifference(const Image& img, bool columns, int a, int b) {
    double sum = 0.0;
    // A column is as long as the image is high, a row as long as it is wide.
    const int n = columns ? img.height : img.width;
    for (int i = 0; i < n; ++i) {
        const glm::u8vec4 p = columns ? img.pixel(a, i) : img.pixel(i, a);
        const glm::u8vec4 q = columns ? img.pixel(b, i) : img.pixel(i, b);
        // Red, green and blue only; alpha is left out.
        for (int c = 0; c < 3; ++c) sum += std::abs(int(p[c]) - int(q[c]));
    }
    return sum / (n * 3);
}

class SurfaceTextures : public testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfaceTextures, AreDeterministicPerSeed) {
    const Surface& make = GetParam().make;
    const Image a = make(64, 5);
    EXPECT_EQ(a.width, 64);
    // Whole buffers are compared, so even one differing byte counts as not repeatable.
    EXPECT_EQ(a.rgba, make(64, 5).rgba);
    EXPECT_NE(a.rgba, make(64, 6).rgba);
    // Alpha is every fourth byte, starting at index 3; a surface must be opaque throughout.
    for (std::size_t i = 3; i < a.rgba.size(); i += 4) ASSERT_EQ(a.rgba[i], 255);
}

// Concrete slabs and wood planks show their joints at the tile edge on purpose;
// the other surfaces must wrap seamlessly.
class SeamlessSurfaces : public testing::TestWithParam<SurfaceCase> {};

TEST_P(SeamlessSurfaces, WrapAroundWithoutAVisibleSeam) {
    const Image img = GetParam().make(128, 3);
    // Across the wrap the step should look like an ordinary step inside the texture.
    for (const bool columns : {true, false}) {
        double inside = 0.0;
        // Averages the 127 steps between neighbouring lines of a 128 pixel tile, giving the
        // texture's own roughness as the yardstick.
        for (int i = 0; i < 127; ++i) inside += lineDifference(img, columns, i, i + 1) / 127.0;
        EXPECT_LT(lineDifference(img, columns, 127, 0), inside * 1.6 + 1.0) << (columns ? "columns" : "rows");
    }
}

const SurfaceCase kNoiseSurfaces[] = {
    {"ground", TextureGenerator::ground}, {"grass", TextureGenerator::grass},
    {"camouflage", TextureGenerator::camouflage}, {"metal", TextureGenerator::metal}, {"sand", TextureGenerator::sand}};
const SurfaceCase kJointedSurfaces[] = {{"concrete", TextureGenerator::concrete}, {"wood", TextureGenerator::wood}};

std::string caseName(const testing::TestParamInfo<SurfaceCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Noise, SurfaceTextures, testing::ValuesIn(kNoiseSurfaces), caseName);
// Jointed surfaces join only the seed tests, since the seam test would fail on their edge joints.
INSTANTIATE_TEST_SUITE_P(Jointed, SurfaceTextures, testing::ValuesIn(kJointedSurfaces), caseName);
INSTANTIATE_TEST_SUITE_P(Noise, SeamlessSurfaces, testing::ValuesIn(kNoiseSurfaces), caseName);

int opaquePixels(const Image& img) {
    int n = 0;
    // The comparison adds 1 or 0. Half-covered edge pixels stay below the limit and do not count
    // as ink.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 200;
    return n;
}

TEST(Icons, EveryIconHasInkAndClearCorners) {
    // Walks the enum by number, so the values must be contiguous from 0 and ZombieMode must stay
    // last; an icon placed after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Icon::ZombieMode); ++i) {
        const Image img = TextureGenerator::icon(static_cast<Icon>(i), 64);
        ASSERT_EQ(img.width, 64);
        const int ink = opaquePixels(img);
        // Of 4096 pixels, more than 204 and fewer than 3686 must be solid, which rules out both a
        // blank image and a filled square.
        EXPECT_GT(ink, 64 * 64 / 20) << "icon " << i;
        EXPECT_LT(ink, 64 * 64 * 9 / 10) << "icon " << i;
        EXPECT_EQ(img.pixel(0, 0).a, 0) << "icon " << i;
        EXPECT_EQ(img.pixel(63, 63).a, 0) << "icon " << i;
    }
}

TEST(UiSprites, ShapesSitWhereTheyShould) {
    const Image circle = TextureGenerator::circle(32, {1, 0, 0, 1});
    EXPECT_EQ(circle.pixel(16, 16), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(circle.pixel(0, 0).a, 0);

    // The scope is opaque black outside the lens and clear inside it, off the reticle lines.
    const Image scope = TextureGenerator::scopeOverlay(256);
    EXPECT_EQ(scope.pixel(2, 2), glm::u8vec4(0, 0, 0, 255));
    // The centre is (128, 128), so this point is 32 right and 38 up: within the lens, but away
    // from the vertical and horizontal lines.
    EXPECT_EQ(scope.pixel(160, 90).a, 0);
    EXPECT_EQ(scope.pixel(128, 236).a, 255); // the lower post

    const Image cross = TextureGenerator::crosshair(64);
    EXPECT_EQ(cross.pixel(32, 32).a, 255);
    // Eight pixels off centre both ways falls between the arms of the cross.
    EXPECT_LT(cross.pixel(40, 40).a, 10);
    EXPECT_EQ(cross.pixel(0, 0).a, 0);

    const Image disc = TextureGenerator::softDisc(32);
    EXPECT_GT(disc.pixel(16, 16).a, 240);
    // Eight pixels from the centre alpha must already be lower, which a hard-edged disc would
    // fail.
    EXPECT_GT(disc.pixel(16, 16).a, disc.pixel(24, 16).a);
    EXPECT_EQ(disc.pixel(0, 0).a, 0);
}

TEST(UiSprites, PanelKeepsBorderAndFillApart) {
    const glm::vec4 fill{0.2f, 0.3f, 0.4f, 0.9f};
    const Image panel = TextureGenerator::roundedPanel(64, 12, fill, {1, 1, 1, 1}, 3);
    EXPECT_EQ(panel.pixel(0, 0).a, 0);                            // rounded corner
    EXPECT_EQ(panel.pixel(32, 1), glm::u8vec4(255, 255, 255, 255)); // border
    const glm::u8vec4 centre = panel.pixel(32, 32);
    // 0.4 * 255 = 102 for blue and 0.9 * 255 = 229.5 for alpha; blue gets the wider tolerance.
    EXPECT_NEAR(centre.b, 102, 12);
    EXPECT_NEAR(centre.a, 230, 2);
    // 9-slice friendly: the middle rows do not change across the stretchable part.
    EXPECT_EQ(panel.pixel(20, 32), panel.pixel(44, 32));
}

TEST(Portraits, VariantsDiffer) {
    const Image a = TextureGenerator::portrait(64, 0);
    // Variants repeat every four, so 4 gives the same picture as 0 and larger numbers remain
    // valid.
    EXPECT_EQ(a.rgba, TextureGenerator::portrait(64, 4).rgba);
    for (int v = 1; v < 4; ++v) EXPECT_NE(a.rgba, TextureGenerator::portrait(64, v).rgba);
    EXPECT_EQ(a.pixel(32, 28).a, 255);
}

} // namespace
} // namespace rl
