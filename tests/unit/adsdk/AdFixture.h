#pragma once
// A bare world with an ad system hooked into its frames, a fixed 1/60 s step
// and the local clock frozen at a known time, as the app runs them.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/adsdk/AdSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace rl::test {

class AdTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        DebugLog::instance().setEcho(false);
        DebugLog::instance().clear();
        ads.clock().freezeAt(LocalClock::TimePoint(std::chrono::hours(24 * 365 * 50)));
        installAdFrameHook(world, ads);
    }

    // Frames of the app's loop (the game's frame stands still under a full-screen ad).
    void frames(int count) {
        for (int i = 0; i < count; ++i) ads.stepFrame(world, kStep);
    }
    // Frames until `seconds` of unscaled time have passed.
    void seconds(float s) { frames(static_cast<int>(s / kStep + 0.5f)); }

    static std::size_t logged(const std::string& text) { return DebugLog::instance().countContaining(text); }

    World world;
    AdSystem ads;
    AdUnitSdk& first = ads.first();
    PlacementSdk& second = ads.second();
    AdPresenter& presenter = ads.presenter();
    const AdRequest request = AdRequest::Builder().addKeyword("sniper").build();
    const std::thread::id mainThread = std::this_thread::get_id();
};

} // namespace rl::test
