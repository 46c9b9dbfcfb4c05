/*
 * Checks that a generated picture prepared ahead of time by the shared sprite catalog is kept on
 * disk, so that asking for its pixels later does not run its painter again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/engine/cache/DiskCache.h"
#include "platform/ui/SpriteCatalog.h"

namespace rl::ui {
namespace {

TEST(SpritePrepare, APictureMadeBetweenFramesIsReadBackWhenShownNotPaintedAgain) {
    if (!DiskCache::shared().enabled()) GTEST_SKIP() << "no cache folder (RIDGELINE_CACHE=off)";
    SpriteCatalog& catalog = SpriteCatalog::instance();
    // A name of this run's own, so an entry left by an earlier run cannot answer for it.
    const std::string name =
        "test/prepared-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    int painted = 0;
    catalog.addGenerated(name, {160, 160}, {}, [&] {
        ++painted;
        return rl::Image(160, 160, {1, 2, 3, 255});
    });
    // The catalog is shared, so other pictures may be waiting too; looping until false makes sure
    // this one has had its turn.
    while (catalog.prepareOne()) {
    }
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(catalog.prepareOne()) << "nothing is prepared twice";

    const rl::Image& shown = catalog.pixels(name);
    EXPECT_EQ(painted, 1) << "read from the disk cache";
    EXPECT_EQ(shown.pixel(80, 80), glm::u8vec4(1, 2, 3, 255));
    // The name is new on each run, so without this every run would leave another file behind.
    std::remove(DiskCache::shared().fileOf("sprite " + name + " 160x160").c_str());
}

} // namespace
} // namespace rl::ui
