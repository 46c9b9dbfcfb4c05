/*
 * Checks the CPU-side image operations on tiny hand-filled images, so each expected texel can be
 * worked out by hand. Halving, flipping and reads outside the image are compared texel by texel,
 * while PNG writing is judged by its return value and the first bytes on disk.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Image.h"

namespace rl {
namespace {

TEST(Image, HalfSizeAveragesAndWeighsColourByAlpha) {
    Image img(4, 2, {0, 0, 0, 0});
    // Left block: one opaque red texel among clear ones keeps pure red, a quarter opaque.
    img.setPixel(0, 0, {255, 0, 0, 255});
    // Right block: four opaque greys average plainly.
    img.setPixel(2, 0, {100, 100, 100, 255});
    img.setPixel(3, 0, {200, 200, 200, 255});
    img.setPixel(2, 1, {100, 100, 100, 255});
    img.setPixel(3, 1, {200, 200, 200, 255});
    const Image half = img.halfSize();
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // The sum of alphas is 255, and 255 / 4 = 63.75 rounds to 64. Clear texels weigh nothing, so
    // red stays 255 instead of dropping to about 64.
    EXPECT_EQ(half.pixel(0, 0), glm::u8vec4(255, 0, 0, 64));
    EXPECT_EQ(half.pixel(1, 0), glm::u8vec4(150, 150, 150, 255));
}

TEST(Image, HalfSizeChainEndsAtOneByOne) {
    Image level(5, 3, {10, 20, 30, 255});
    int steps = 0;
    // Ends only if halving never takes a side below 1, as when 2x1 becomes 1x1.
    while (level.width > 1 || level.height > 1) {
        level = level.halfSize();
        ++steps;
    }
    EXPECT_EQ(steps, 2); // 5x3 -> 2x1 -> 1x1
    EXPECT_EQ(level.pixel(0, 0), glm::u8vec4(10, 20, 30, 255));
}

TEST(Image, FlipPutsTheBottomRowOnTop) {
    Image img(2, 3);
    img.setPixel(1, 2, {1, 2, 3, 4});
    img.flipVertically();
    EXPECT_EQ(img.pixel(1, 0), glm::u8vec4(1, 2, 3, 4));
    EXPECT_EQ(img.pixel(1, 2), glm::u8vec4(0, 0, 0, 0));
    EXPECT_EQ(img.pixel(-1, 0), glm::u8vec4(0, 0, 0, 0)); // outside reads as clear
}

TEST(Image, WritePngReportsFailureInsteadOfCrashing) {
    EXPECT_FALSE(writePng(testing::TempDir() + "empty.png", Image{}));
    EXPECT_FALSE(writePng("/no/such/dir/shot.png", Image(2, 2)));
    const std::string path = testing::TempDir() + "ridgeline_image_test.png";
    ASSERT_TRUE(writePng(path, Image(3, 2, {9, 8, 7, 255})));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // Byte 0 of a PNG signature is not a letter, so the comparison starts at byte 1.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

} // namespace
} // namespace rl
