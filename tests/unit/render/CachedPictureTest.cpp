/*
 * Checks that cachedPicture paints once, then serves the same pixels from a DiskCache, and paints
 * again when the stored file is cut short.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/cache/CachedPicture.h"

namespace rl {
namespace {

namespace fs = std::filesystem;

TEST(CachedPicture, PaintsOnceThenReadsBackTheSamePixelsAndRepaintsADamagedEntry) {
    const fs::path folder = fs::temp_directory_path() / "ridgeline-cached-picture-test";
    // An entry left by an interrupted run would be read back, and painted would stay 0.
    fs::remove_all(folder);
    const DiskCache cache(folder, "test");
    int painted = 0;
    auto paint = [&] {
        ++painted;
        Image image(3, 2, {10, 20, 30, 255});
        // One differing pixel in the far corner, with its own alpha, exposes swapped axes or lost
        // transparency.
        image.setPixel(2, 1, {200, 100, 50, 25});
        return image;
    };
    const Image first = cachedPicture("gradient 3x2", paint, cache);
    const Image again = cachedPicture("gradient 3x2", paint, cache);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(again.width, 3);
    EXPECT_EQ(again.height, 2);
    EXPECT_EQ(again.rgba, first.rgba);

    fs::resize_file(cache.fileOf("gradient 3x2"), 20); // a damaged file
    const Image repainted = cachedPicture("gradient 3x2", paint, cache);
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(repainted.pixel(2, 1), glm::u8vec4(200, 100, 50, 25));
    fs::remove_all(folder);
}

} // namespace
} // namespace rl
