/*
 * Pins down the mixer's fades frame by frame: where a fade starts, how it runs and on which frame
 * the voice ends. Constant clips are used, so each output sample is simply the clip's level times
 * the fade's gain. Rendering in chosen frame counts lets a test stop just before a boundary and
 * then step over it.
 */
#include <gtest/gtest.h>

#include "MixerTestSupport.h"

namespace rl {
namespace {

using test::constantClip;
using test::leftAt;
using test::render;

TEST(MixerFade, FadeInRisesLinearlyAndLandsOnTheVolumeAfterItsFrames) {
    Mixer mixer;
    // 0.1 s at 44.1 kHz is 4410 frames.
    mixer.play(constantClip(0.5f), VoiceSettings{.volume = 1.0f, .loop = true, .fadeInSeconds = 0.1f});
    // Blocks of 700 put the end of the fade, frame 4410, inside the seventh block (4200 to 4899),
    // so the ramp has to stop in the middle of a block.
    const std::vector<float> out = render(mixer, 6000, 700);
    for (int k : {0, 1, 1000, 2205, 4000, 4409}) {
        // Frame k has gain k / 4410: frame 0 is silent, frame 2205 is at half, and full volume
        // comes first at frame 4410.
        EXPECT_NEAR(leftAt(out, k), 0.5f * k / 4410.0f, 1e-4f) << "frame " << k;
    }
    for (int k : {4410, 4411, 5999}) EXPECT_FLOAT_EQ(leftAt(out, k), 0.5f) << "frame " << k;
}

TEST(MixerFade, FadeOutEndsTheVoiceAfterExactlyItsFrames) {
    Mixer mixer;
    const VoiceId voice = mixer.play(constantClip(0.5f), VoiceSettings{.loop = true});
    render(mixer, 100);
    mixer.stop(voice, 0.05f); // 2205 frames

    // One frame fewer than the fade, so the voice must still be there. Frame k has gain (2205 - k)
    // / 2205, which is 1 at frame 0 and 2 / 2205 at frame 2203.
    const std::vector<float> fading = render(mixer, 2204, 300);
    EXPECT_FLOAT_EQ(leftAt(fading, 0), 0.5f);
    EXPECT_NEAR(leftAt(fading, 1102), 0.25f, 1e-3f);
    EXPECT_NEAR(leftAt(fading, 2203), 0.5f * 2.0f / 2205.0f, 1e-4f);
    EXPECT_TRUE(mixer.isPlaying(voice)) << "still sounding one frame before the end";
    EXPECT_EQ(mixer.playingCount(AudioBus::Sounds), 1);

    const std::vector<float> last = render(mixer, 1);
    // The last fade frame still sounds, with gain 1 / 2205; the voice ends after it.
    EXPECT_NEAR(leftAt(last, 0), 0.5f / 2205.0f, 1e-4f);
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_EQ(mixer.playingCount(AudioBus::Sounds), 0);
    EXPECT_EQ(leftAt(render(mixer, 10), 5), 0.0f);
}

TEST(MixerFade, FadeOutStartsFromWhereAFadeInHadGot) {
    Mixer mixer;
    const VoiceId voice =
        mixer.play(constantClip(0.8f), VoiceSettings{.loop = true, .fadeInSeconds = 1.0f});
    render(mixer, 22050); // half way up
    mixer.stop(voice, 0.1f);
    const std::vector<float> out = render(mixer, 4410);
    // Half of a one-second fade-in gives 0.8 * 0.5 = 0.4. A fade-out that began at full volume
    // would jump to 0.8 here.
    EXPECT_NEAR(leftAt(out, 0), 0.4f, 1e-3f);
    EXPECT_NEAR(leftAt(out, 2205), 0.2f, 1e-3f);
    EXPECT_FALSE(mixer.isPlaying(voice));
}

TEST(MixerFade, StopBusFadesOnlyThatBus) {
    Mixer mixer;
    const VoiceId musicA = mixer.play(constantClip(0.1f), VoiceSettings{.bus = AudioBus::Music, .loop = true});
    const VoiceId musicB = mixer.play(constantClip(0.1f), VoiceSettings{.bus = AudioBus::Music, .loop = true});
    const VoiceId ui = mixer.play(constantClip(0.1f), VoiceSettings{.bus = AudioBus::Ui, .loop = true});
    mixer.stopBus(AudioBus::Music, 0.5f);
    EXPECT_EQ(mixer.playingCount(AudioBus::Music), 2) << "fading voices still count as playing";
    // 22050 frames is exactly the 0.5 s of the fade, so both music voices must be gone with no
    // extra block.
    render(mixer, 22050);
    EXPECT_EQ(mixer.playingCount(AudioBus::Music), 0);
    EXPECT_FALSE(mixer.isPlaying(musicA));
    EXPECT_FALSE(mixer.isPlaying(musicB));
    EXPECT_TRUE(mixer.isPlaying(ui));
    EXPECT_EQ(mixer.playingCount(), 1);
}

TEST(MixerFade, StopWithoutFadeEndsAtOnce) {
    Mixer mixer;
    const VoiceId voice = mixer.play(constantClip(0.5f), VoiceSettings{.loop = true});
    mixer.stop(voice);
    // Checked before any mixing: without a fade the voice is dropped in the stop call itself, not
    // in the next block.
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_EQ(leftAt(render(mixer, 4), 0), 0.0f);
}

} // namespace
} // namespace rl
