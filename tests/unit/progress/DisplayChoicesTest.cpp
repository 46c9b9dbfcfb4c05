/*
 * Checks how readDisplayChoices turns two stored integers into a graphics level and a frame rate.
 * Each table case opens its own in-memory store, so a key left out is really absent and nothing
 * carries over. A second test stores floats under the same keys and expects the defaults.
 */
#include <gtest/gtest.h>

#include "platform/store/SettingsStore.h"
#include "progress/DisplayChoices.h"
#include "progress/StaticKey.h"

namespace ridgeline {
namespace {

TEST(DisplayChoices, ReadsTheStoredChoicesWithSafeFallbacks) {
    struct Case {
        const char* what;
        int graphic; // -1: key absent
        int cap;     // -1: key absent
        bool high;
        int frameRate;
    };
    // Only level 1 gives high graphics and only a cap of 30 lowers the rate; the other values
    // listed fall back to low and 60.
    const Case cases[] = {
        {"fresh store", -1, -1, false, 60},
        {"high chosen", 1, -1, true, 60},
        {"low chosen", 0, -1, false, 60},
        {"an unknown level reads as low", 2, -1, false, 60},
        {"battery saver", -1, 30, false, 30},
        {"normal rate", 1, 60, true, 60},
        {"a damaged rate reads as normal", -1, 0, false, 60},
        {"so does an unlisted one", -1, 144, false, 60},
    };
    for (const Case& c : cases) {
        auto store = rl::SettingsStore::openMemory();
        if (c.graphic >= 0) store->setInt(StaticKey::GraphicHighLow, c.graphic);
        if (c.cap >= 0) store->setInt(DisplayKeys::FrameRateCap, c.cap);
        const DisplayChoices choices = readDisplayChoices(*store);
        EXPECT_EQ(choices.highGraphics, c.high) << c.what;
        EXPECT_EQ(choices.frameRate, c.frameRate) << c.what;
    }
}

TEST(DisplayChoices, AFloatUnderTheKeyReadsAsTheDefault) {
    auto store = rl::SettingsStore::openMemory();
    // Converted to integers, 1.0 and 30.0 would give high graphics and 30, so the defaults below
    // prove that no conversion takes place.
    store->setFloat(StaticKey::GraphicHighLow, 1.0f);
    store->setFloat(DisplayKeys::FrameRateCap, 30.0f);
    const DisplayChoices choices = readDisplayChoices(*store);
    EXPECT_FALSE(choices.highGraphics);
    EXPECT_EQ(choices.frameRate, 60);
}

} // namespace
} // namespace ridgeline
