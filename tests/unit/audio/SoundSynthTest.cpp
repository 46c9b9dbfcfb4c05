/*
 * Checks the generated sound clips by measuring their samples, since there are no reference
 * recordings to compare with. The suite generates the whole set once into a map by name, and the
 * tests look clips up there. Three helpers reduce a clip to one number: a hash for identity, a
 * ring-out time for length as heard, and a crossing rate for brightness. The limits are loose on
 * purpose where sounds are compared with each other, so the order between them matters more than
 * exact values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "platform/audio/SoundSynth.h"

namespace rl {
namespace {

// Hashes the bit patterns, so two clips agree only if their samples match exactly; even 0.0 and
// -0.0 count as different.
std::uint64_t hashOf(const AudioClip& clip) {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a over the sample bits
    for (float s : clip.samples()) {
        std::uint32_t bits;
        std::memcpy(&bits, &s, sizeof bits);
        // Takes the bytes by shifting, lowest first, so the result does not depend on the
        // machine's byte order.
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

// Seconds until the clip last rises above 1% of its peak: how long it rings.
double ringOut(const AudioClip& clip) {
    // The threshold is relative to the clip's own peak, so a quiet clip and a loud one are
    // measured alike. A silent or empty clip gives 0, as no sample is strictly above 0.
    float peak = 0.0f;
    for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
    std::size_t last = 0;
    for (std::size_t i = 0; i < clip.samples().size(); ++i) {
        if (std::fabs(clip.samples()[i]) > 0.01f * peak) last = i;
    }
    // Samples are interleaved, so the index is divided down to a frame first: in a stereo clip at
    // 44100 Hz, index 88201 is frame 44100, which is 1 s.
    return static_cast<double>(last / clip.channels()) / clip.sampleRate();
}

// Sign changes per second: a cheap stand-in for how bright a sound is.
double zeroCrossingRate(const AudioClip& clip) {
    const auto& s = clip.samples();
    int crossings = 0;
    // Adds 1 for each neighbouring pair on different sides of zero, with 0 itself counted as
    // positive: 0.2, -0.1, 0, 0.3 gives 2. Pairs are neighbours in time only in a mono clip, which
    // the impact sounds are.
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return crossings / clip.durationSeconds();
}

class SoundSynthTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        clips_ = new std::map<std::string, ClipPtr>();
        for (auto& named : SoundSynth::all()) (*clips_)[named.name] = named.clip;
    }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    // at() throws on a misspelt name, where operator[] would insert an empty pointer and then
    // dereference it.
    static const AudioClip& clip(const std::string& name) { return *clips_->at(name); }
    static std::map<std::string, ClipPtr>* clips_;
};

std::map<std::string, ClipPtr>* SoundSynthTest::clips_ = nullptr;

TEST_F(SoundSynthTest, EveryClipIsAudibleWithinFullScaleAndAtTheMixRate) {
    // Also catches two clips sharing a name, since the second would overwrite the first in the
    // map. Adding a sound means raising this number.
    ASSERT_EQ(clips_->size(), 19u);
    for (const auto& [name, clip] : *clips_) {
        SCOPED_TRACE(name);
        ASSERT_GT(clip->frameCount(), 0u);
        EXPECT_EQ(clip->sampleRate(), kSampleRate);
        // Searching backwards from position 0 can match only there, which makes this a prefix
        // test.
        EXPECT_EQ(clip->channels(), name.rfind("music_", 0) == 0 ? 2 : 1) << "effects mono for 3D, music stereo";
        double energy = 0.0;
        float peak = 0.0f;
        for (float s : clip->samples()) {
            // Has to come before the peak: std::max(peak, NaN) returns peak, so a NaN would leave
            // no trace in it.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);
        // A lone spike in a silent clip would pass the peak check; the root mean square asks for
        // sound through its length.
        EXPECT_GT(std::sqrt(energy / clip->samples().size()), 0.02) << "rms";
    }
}

TEST_F(SoundSynthTest, GenerationIsDeterministic) {
    // Generates a second full set and compares it with the one made in SetUpTestSuite, so state
    // carried from one run into the next would show.
    for (auto& named : SoundSynth::all()) {
        EXPECT_EQ(hashOf(*named.clip), hashOf(clip(named.name))) << named.name;
    }
    EXPECT_NE(hashOf(clip("footstep_0")), hashOf(clip("footstep_1"))) << "variants differ";
}

TEST_F(SoundSynthTest, MusicLoopsLastTwentyToFortySecondsAndJoinWithoutAClick) {
    for (const char* name : {"music_menu", "music_campaign", "music_sniper", "music_zombie"}) {
        SCOPED_TRACE(name);
        const AudioClip& music = clip(name);
        EXPECT_GE(music.durationSeconds(), 20.0);
        EXPECT_LE(music.durationSeconds(), 40.0);
        const auto& s = music.samples();
        // Index of the left sample in the last stereo frame; last + 1 is its right sample and last
        // - 2 the left one of the frame before.
        const std::size_t last = s.size() - 2;
        for (int channel = 0; channel < 2; ++channel) {
            // The step from the last frame back to the first must be an ordinary one.
            EXPECT_LT(std::fabs(s[last + channel] - s[channel]), 0.03f) << "channel " << channel;
        }
        // Still sounding at both ends: the loop carries its tails over the seam.
        EXPECT_GT(std::fabs(s[last]) + std::fabs(s[last - 2]) + std::fabs(s[0]) + std::fabs(s[2]), 1e-4f);
    }
}

TEST_F(SoundSynthTest, MusicThemesAreDifferentPieces) {
    const char* names[] = {"music_menu", "music_campaign", "music_sniper", "music_zombie"};
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            // Different lengths are enough to prove different pieces. The two loops visit each of
            // the six pairs once.
            EXPECT_NE(clip(names[a]).frameCount(), clip(names[b]).frameCount()) << names[a] << " " << names[b];
        }
    }
}

TEST_F(SoundSynthTest, WeaponsHaveTheirOwnCharacter) {
    // Tails from the short rattle of a submachine gun to the long roll of a sniper rifle.
    const char* byLength[] = {"gunshot_submachine_gun", "gunshot_pistol", "gunshot_rifle", "gunshot_shotgun",
                              "gunshot_sniper_rifle"};
    // Four strict comparisons between neighbours fix the order of all five weapons.
    for (int i = 0; i + 1 < 5; ++i) {
        EXPECT_LT(ringOut(clip(byLength[i])), ringOut(clip(byLength[i + 1])))
            << byLength[i] << " vs " << byLength[i + 1];
    }
    EXPECT_GT(zeroCrossingRate(clip("impact_metal")), 4.0 * zeroCrossingRate(clip("impact_flesh")))
        << "metal rings bright, flesh thuds";
    // Measured by ring-out, so silence padded to the end could not satisfy it.
    EXPECT_GT(ringOut(clip("explosion")), 2.0);
    EXPECT_LT(clip("ui_click").durationSeconds(), 0.1);
}

} // namespace
} // namespace rl
