/*
 * Checks the limiter that keeps the mix within full scale, first through a mixer full of loud
 * voices and then on its own with hand-made stereo buffers. The second part follows the gain over
 * time: one limiter sees a quiet, a loud and another quiet buffer, and its state carries over from
 * each to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MixerTestSupport.h"
#include "platform/audio/Limiter.h"

namespace rl {
namespace {

float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Full-scale square waves all in phase: the worst case for a plain sum.
ClipPtr squareClip(int periodFrames) {
    std::vector<float> samples(44100);
    // With a period of 100, samples 0 to 49 are +1 and 50 to 99 are -1. The period must be at
    // least 2, or the division is by zero; 44100 / 100 is a whole number, so the loop has no break
    // in the wave.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / (periodFrames / 2)) % 2 ? -1.0f : 1.0f;
    return makeClip(std::move(samples), 1);
}

TEST(Limiter, SixtyFourLoudVoicesStayWithinFullScale) {
    Mixer mixer(kSampleRate, 64);
    const ClipPtr square = squareClip(100);
    // All voices start before any mixing, so they stay in phase and the plain sum reaches 64 times
    // full scale.
    for (int i = 0; i < 64; ++i) {
        ASSERT_NE(mixer.play(square, VoiceSettings{.loop = true}), kNoVoice);
    }
    ASSERT_EQ(mixer.playingCount(), 64);
    const std::vector<float> out = test::render(mixer, 44100, 735);
    EXPECT_LE(peakOf(out), 1.0f);
    EXPECT_GT(peakOf(out), 0.9f) << "limited, not silenced";
    for (float s : out) ASSERT_TRUE(std::isfinite(s));
}

TEST(Limiter, LeavesQuietSignalsUntouchedAndRecoversAfterALoudBurst) {
    Limiter limiter(kSampleRate);
    std::vector<float> quiet(2 * 1000, 0.6f);
    limiter.process(quiet.data(), 1000);
    // Exact equality is meant: below the limit the gain stays at exactly 1, so samples pass
    // through unchanged.
    EXPECT_EQ(quiet.front(), 0.6f);
    EXPECT_EQ(quiet.back(), 0.6f);

    std::vector<float> loud(2 * 100, 8.0f);
    limiter.process(loud.data(), 100);
    EXPECT_LE(peakOf(loud), 0.98f);
    // Bringing 8.0 down to 0.98 takes a gain of 0.98 / 8 = 0.1225 or less.
    EXPECT_LT(limiter.currentGain(), 0.2f);

    std::vector<float> after(2 * kSampleRate, 0.5f); // one second later
    limiter.process(after.data(), kSampleRate);
    // A gain near 0.12 turns 0.5 into about 0.06; an instant release would give 0.5 here.
    EXPECT_LT(after[0], 0.2f) << "still held down just after the burst";
    EXPECT_FLOAT_EQ(after.back(), 0.5f) << "back to unity";
}

TEST(Limiter, ReplacesNonFiniteSamplesWithSilence) {
    Limiter limiter(kSampleRate);
    std::vector<float> samples{NAN, INFINITY, 0.25f, -0.25f};
    limiter.process(samples.data(), 2);
    EXPECT_EQ(samples[0], 0.0f);
    EXPECT_EQ(samples[1], 0.0f);
    // The second frame comes through unchanged, so the infinite sample before it must not have
    // pulled the gain down.
    EXPECT_EQ(samples[2], 0.25f);
}

} // namespace
} // namespace rl
