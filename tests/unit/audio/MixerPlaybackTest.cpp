/*
 * Covers how the mixer plays voices apart from fades: ends and loops, volume factors, refused and
 * late clips, the limited voice pool, handles and clip ownership. Most tests start a voice, render
 * a chosen number of frames and compare single samples with values worked out from the clip. A
 * ramp clip is used where the position matters, because each of its frames has a different value,
 * and a constant clip where only the gain does. The last test runs the calls against a second
 * thread that mixes at the same time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "MixerTestSupport.h"

namespace rl {
namespace {

using test::constantClip;
using test::leftAt;
using test::rampClip;
using test::render;

TEST(MixerPlayback, OneShotEndsWithItsLastFrameAndLoopWrapsToTheStart) {
    struct Case {
        bool loop;
        int block;
    };
    for (const Case c : {Case{false, 1000}, Case{false, 333}, Case{true, 1000}, Case{true, 333}}) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " block " << c.block);
        Mixer mixer;
        const VoiceId voice = mixer.play(rampClip(1000), VoiceSettings{.loop = c.loop});
        // Stops one frame before the clip's end, so the end or the wrap falls on the first frame
        // of the next render, inside a block for both block sizes.
        const std::vector<float> first = render(mixer, 999, c.block);
        EXPECT_TRUE(mixer.isPlaying(voice));
        const std::vector<float> rest = render(mixer, 1501, c.block);
        EXPECT_NEAR(leftAt(rest, 0), 0.4995f, 1e-6f) << "the clip's last frame";
        EXPECT_EQ(mixer.isPlaying(voice), c.loop);
        if (c.loop) {
            // Offset by one because rest[0] is still the clip's last frame, 999 * 0.5 / 1000 =
            // 0.4995; the second pass starts at frame 1.
            for (int k : {0, 1, 500, 998}) EXPECT_FLOAT_EQ(leftAt(rest, 1 + k), leftAt(first, k));
        } else {
            EXPECT_EQ(leftAt(rest, 1), 0.0f);
            EXPECT_EQ(mixer.playingCount(AudioBus::Sounds), 0);
        }
    }
}

TEST(MixerPlayback, BusAndMasterFactorsScaleTheirOwnVoices) {
    struct Case {
        AudioBus bus;
        float expected; // 0.4 times this bus's factor times master 0.5
    };
    for (const Case c : {Case{AudioBus::Music, 0.4f * 0.5f * 0.5f}, Case{AudioBus::Sounds, 0.4f * 0.25f * 0.5f},
                         Case{AudioBus::Ui, 0.4f * 0.75f * 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.bus));
        Mixer mixer;
        mixer.play(constantClip(0.4f), VoiceSettings{.bus = c.bus, .loop = true});
        // The three buses get different factors in every case, so a voice scaled by the wrong bus
        // gives a wrong number. For music the result is 0.4 * 0.5 * 0.5 = 0.1.
        mixer.setBusVolume(AudioBus::Music, 0.5f);
        mixer.setBusVolume(AudioBus::Sounds, 0.25f);
        mixer.setBusVolume(AudioBus::Ui, 0.75f);
        mixer.setMasterVolume(0.5f);
        // This block is thrown away: factors set after play may glide in over it, and the exact
        // values are expected only from the next one.
        render(mixer, 512);
        const std::vector<float> out = render(mixer, 512);
        EXPECT_FLOAT_EQ(leftAt(out, 0), c.expected);
        EXPECT_FLOAT_EQ(out[1], c.expected) << "right channel";
    }
}

TEST(MixerPlayback, VolumeChangesGlideAcrossOneBlockInsteadOfJumping) {
    Mixer mixer;
    const VoiceId voice = mixer.play(constantClip(0.5f), VoiceSettings{.loop = true});
    render(mixer, 100);
    mixer.setVolume(voice, 0.0f);
    const std::vector<float> glide = render(mixer, 100, 100);
    // Over a block of 100, frame k has gain 1 - (k + 1) / 100: 0.99 at frame 0, 0.5 at frame 49
    // and 0 at frame 99. The target is thus reached on the block's last frame, leaving no step at
    // the start of the next.
    EXPECT_NEAR(leftAt(glide, 0), 0.5f * 0.99f, 1e-4f);
    EXPECT_NEAR(leftAt(glide, 49), 0.25f, 1e-4f);
    EXPECT_NEAR(leftAt(glide, 99), 0.0f, 1e-5f);
    EXPECT_TRUE(mixer.isPlaying(voice)) << "volume zero is not stopped";
}

TEST(MixerPlayback, VolumesAreClampedToTheUnitRange) {
    Mixer mixer;
    mixer.setBusVolume(AudioBus::Ui, 3.0f);
    mixer.setMasterVolume(-1.0f);
    EXPECT_EQ(mixer.busVolume(AudioBus::Ui), 1.0f);
    EXPECT_EQ(mixer.masterVolume(), 0.0f);
}

TEST(MixerPlayback, RefusesClipsItCannotPlay) {
    Mixer mixer;
    EXPECT_EQ(mixer.play(nullptr), kNoVoice);
    EXPECT_EQ(mixer.play(makeClip({}, 1)), kNoVoice);
    // A clip at another rate than the mixer's is turned away rather than resampled.
    EXPECT_EQ(mixer.play(makeClip(std::vector<float>(100, 0.1f), 1, 22050)), kNoVoice);
    EXPECT_EQ(mixer.playingCount(), 0);
}

// A clip still being made: its voice is started at once, waits silently at
// its start, and plays from the first frame once the clip arrives.
TEST(MixerPlayback, AVoiceOnAnArrivingClipWaitsSilentlyThenPlaysFromTheStart) {
    Mixer mixer;
    const std::shared_ptr<AudioClip> arriving = AudioClip::arriving();
    const VoiceId voice = mixer.play(arriving, VoiceSettings{.loop = true});
    ASSERT_NE(voice, kNoVoice);
    // Far more frames than the later clip has; if the position moved on while waiting, the ramp
    // would not start at frame 0 below.
    const std::vector<float> before = render(mixer, 2000);
    EXPECT_TRUE(mixer.isPlaying(voice));
    EXPECT_EQ(*std::max_element(before.begin(), before.end()), 0.0f);

    arriving->arrive(rampClip(1000));
    arriving->arrive(constantClip(0.9f)); // only the first arrival counts
    EXPECT_EQ(arriving->frameCount(), 1000u);
    const std::vector<float> after = render(mixer, 1000);
    // The ramp's own values, 0.5 * k / 1000, show both that playback starts at the beginning and
    // that the second arrival, a constant 0.9, was ignored.
    for (int k : {0, 1, 500, 999}) EXPECT_NEAR(leftAt(after, k), 0.5f * k / 1000.0f, 1e-6f) << k;
    EXPECT_TRUE(mixer.isPlaying(voice));
}

TEST(MixerPlayback, AnArrivingClipEndsItsVoiceWhenStoppedBeforeOrWhenItArrivesUnplayable) {
    struct Case {
        const char* what;
        bool stopFirst;
        ClipPtr arrives;
    };
    const Case cases[] = {
        {"stopped with a fade while waiting", true, rampClip(1000)},
        {"a failed build", false, nullptr},
        {"an empty clip", false, makeClip({}, 1)},
        {"another sample rate", false, makeClip(std::vector<float>(100, 0.1f), 1, 22050)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer mixer;
        const std::shared_ptr<AudioClip> arriving = AudioClip::arriving();
        // Looping, so the voice cannot simply run out: it ends only because it was stopped or
        // because the clip that arrived cannot be played.
        const VoiceId voice = mixer.play(arriving, VoiceSettings{.loop = true});
        // A 0.5 s fade lasts 22050 frames, but only 512 + 1024 are rendered. The voice must
        // therefore end without playing out the fade, as there is nothing audible to fade while
        // the clip is missing.
        if (c.stopFirst) mixer.stop(voice, 0.5f);
        render(mixer, 512);
        arriving->arrive(c.arrives);
        const std::vector<float> out = render(mixer, 1024);
        EXPECT_FALSE(mixer.isPlaying(voice));
        EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
    }
}

TEST(MixerPlayback, FullPoolGivesUpTheOldestOneShotButNeverMusicOrLoops) {
    Mixer mixer(kSampleRate, 3);
    const VoiceId music = mixer.play(constantClip(0.1f), VoiceSettings{.bus = AudioBus::Music, .loop = true});
    const VoiceId oldShot = mixer.play(constantClip(0.1f));
    const VoiceId newShot = mixer.play(constantClip(0.1f));
    // The pool of three is full here. Music is passed over although it is the oldest voice, and
    // the older of the two one-shots makes room.
    const VoiceId extra = mixer.play(constantClip(0.1f));
    EXPECT_NE(extra, kNoVoice);
    EXPECT_FALSE(mixer.isPlaying(oldShot));
    EXPECT_TRUE(mixer.isPlaying(newShot));
    EXPECT_TRUE(mixer.isPlaying(music));

    Mixer loops(kSampleRate, 2);
    loops.play(constantClip(0.1f), VoiceSettings{.loop = true});
    // Not a loop, so it is the music bus alone that protects this voice. With a loop in the other
    // slot nothing may be given up, and the next play is refused.
    loops.play(constantClip(0.1f), VoiceSettings{.bus = AudioBus::Music});
    EXPECT_EQ(loops.play(constantClip(0.1f)), kNoVoice);
}

TEST(MixerPlayback, StaleHandlesDoNotReachTheVoiceThatReusedTheirSlot) {
    // A single slot forces the second voice into the place of the first, so only the handle can
    // tell them apart.
    Mixer mixer(kSampleRate, 1);
    const VoiceId first = mixer.play(constantClip(0.1f, 10));
    render(mixer, 20);
    EXPECT_FALSE(mixer.isPlaying(first));
    const VoiceId second = mixer.play(constantClip(0.1f), VoiceSettings{.loop = true});
    ASSERT_NE(second, first);
    // The old handle must have no effect here. Matched by slot alone, these two calls would stop
    // or mute the second voice.
    mixer.stop(first);
    mixer.setVolume(first, 0.0f);
    EXPECT_TRUE(mixer.isPlaying(second));
    EXPECT_FLOAT_EQ(leftAt(render(mixer, 4), 3), 0.1f);
}

TEST(MixerPlayback, VoiceKeepsItsClipAliveUntilStopped) {
    Mixer mixer;
    ClipPtr clip = constantClip(0.3f);
    const std::weak_ptr<const AudioClip> watch = clip;
    const VoiceId voice = mixer.play(std::move(clip), VoiceSettings{.loop = true});
    // Drops the test's own reference even if play took its argument without emptying it, so only
    // the voice can keep the clip alive from here on.
    clip.reset();
    EXPECT_FLOAT_EQ(leftAt(render(mixer, 8), 7), 0.3f);
    EXPECT_FALSE(watch.expired());
    mixer.stop(voice);
    // Nothing is rendered after the stop, so the clip must be released in the stop call and not at
    // the next mix.
    EXPECT_TRUE(watch.expired());
}

// The game thread starts and stops voices while another thread mixes, as the
// SDL callback does. Run under the sanitizers this catches a clip freed under
// a voice still reading it.
TEST(MixerPlayback, GameThreadCallsAreSafeAgainstAMixingThread) {
    Mixer mixer(kSampleRate, 16);
    std::atomic<bool> done{false};
    std::atomic<int> mixes{0};
    std::thread audio([&] {
        // Room for 256 frames of interleaved stereo, matching the frame count passed to mix.
        std::vector<float> buffer(2 * 256);
        while (!done.load()) {
            mixer.mix(buffer.data(), 256);
            ++mixes;
            std::this_thread::sleep_for(std::chrono::microseconds(50)); // a device waits between callbacks
        }
    });
    std::vector<VoiceId> voices;
    for (int i = 0; i < 3000; ++i) {
        // The remainders spread the settings: i % 3 goes through the three buses, every fourth
        // voice loops and every fifth fades in.
        const VoiceSettings settings{.bus = static_cast<AudioBus>(i % 3), .loop = i % 4 == 0,
                                     .fadeInSeconds = i % 5 == 0 ? 0.01f : 0.0f};
        voices.push_back(mixer.play(constantClip(0.01f, 64 + i % 700), settings));
        // Picks an older handle, which by now may be playing, finished, pushed out of the 16 slots
        // or refused, so stop has to cope with each. The index is valid because voice i was pushed
        // just before and i / 2 is at most i.
        if (i % 3 == 0) mixer.stop(voices[i / 2], i % 2 == 0 ? 0.005f : 0.0f);
        if (i % 7 == 0) mixer.setVolume(voices[i / 3], 0.5f);
        if (i % 100 == 0) mixer.stopBus(AudioBus::Sounds, 0.01f);
        if (i % 10 == 0) { // make sure mixing really interleaves with these calls
            const int seen = mixes.load();
            while (mixes.load() == seen) std::this_thread::yield();
        }
    }
    // Stops everything while the other thread is still mixing, so this call is exercised against
    // it too.
    mixer.stopAll();
    done = true;
    // The thread uses mixer, done and mixes by reference, so it must finish before they are
    // destroyed; destroying a std::thread that was not joined would also end the program.
    audio.join();
    EXPECT_EQ(mixer.playingCount(), 0);
}

} // namespace
} // namespace rl
