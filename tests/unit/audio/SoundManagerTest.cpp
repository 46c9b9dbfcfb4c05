/*
 * Exercises the sound kit at two levels: the entries SoundManager hands out by identifier, and the
 * voices the mixer renders for them. Tests start clips through the kit, step the world in
 * quarter-second frames, then read entry state, voice counts or the peak of the last mixed frame.
 * The two counts can differ, because an entry reads as stopped as soon as it is told to stop while
 * its voice may still be fading. A second fixture adds two empty scenes and checks what a scene
 * change does to music. A peak tells something about a change once a frame has been mixed after
 * it.
 */
#include <cmath>
#include <limits>

#include "SoundKitFixture.h"
#include "platform/reflect/ComponentType.h"

namespace rl::test {
namespace {

// Leaves persist and the fade times at their defaults; AnImmediateLoadUnderANewNameIsASwitchToo
// relies on music not persisting by default.
MusicStart looping(float volume = 1.0f) { return MusicStart{.volume = volume, .loop = true}; }

class SoundManagerTest : public SoundKitTest {
protected:
    // Two seconds is eight fixture frames, so a test that runs longer than that proves the
    // looping.
    ClipPtr menu = steadyClip(kLevel, 2.0);
    ClipPtr level = steadyClip(kLevel, 2.0);
    // Two fixture frames long, so a test can watch it end by itself.
    ClipPtr click = steadyClip(kLevel, 0.5);
};

TEST_F(SoundManagerTest, EachClipHasOneEntryPerKindWithAStableIdentifier) {
    const AudioId menuMusic = kit.playMusic(menu, looping());
    const AudioId levelMusic = kit.playMusic(level, looping());
    // Restarts the first clip after another has taken over, with a new volume: the identifier must
    // come from the pair of clip and kind, not from the order of starts.
    const AudioId menuAgain = kit.playMusic(menu, looping(0.5f));
    const AudioId menuAsUi = kit.playUiSound(menu);
    const AudioId clickId = kit.playUiSound(click);

    EXPECT_EQ(menuMusic, 1);
    EXPECT_EQ(menuAgain, menuMusic) << "a restart keeps the entry";
    EXPECT_NE(levelMusic, menuMusic);
    EXPECT_NE(menuAsUi, menuMusic) << "the same clip as an interface sound is another entry";
    EXPECT_NE(clickId, menuAsUi);
    ASSERT_TRUE(kit.audio(menuMusic));
    EXPECT_EQ(kit.audio(menuMusic)->kind(), AudioBus::Music);
    EXPECT_EQ(kit.audio(menuMusic)->volume(), 0.5f) << "settings of the latest start";
    EXPECT_EQ(kit.audio(clickId)->kind(), AudioBus::Ui);
    // clickId is the newest identifier given out, so clickId + 1 belongs to no entry yet.
    for (AudioId unknown : {kNoAudio, -3, clickId + 1}) EXPECT_FALSE(kit.audio(unknown)) << unknown;
    EXPECT_EQ(kit.playMusic(nullptr, looping()), kNoAudio);
    EXPECT_EQ(kit.playUiSound(nullptr), kNoAudio);
    EXPECT_TRUE(playing(menuMusic)) << "a null clip stops nothing";
}

// After one frame a quarter of the 1 s fade has passed, so the loudest sample is about 0.4 * 0.5 *
// 0.25 = 0.05; at the full second it is 0.4 * 0.5 = 0.2.
TEST_F(SoundManagerTest, MusicFadesInToItsVolumeTimesTheGlobalFactor) {
    kit.setGlobalVolume(AudioBus::Music, 0.5f);
    kit.playMusic(menu, MusicStart{.volume = 1.0f, .loop = true, .fadeInSeconds = 1.0f});
    world.frame(kStep);
    EXPECT_NEAR(peak(), kLevel * 0.5f * 0.25f, 1e-3f);
    seconds(0.75f);
    EXPECT_NEAR(peak(), kLevel * 0.5f, 1e-3f);
    // Four seconds in total, twice the clip's length: without the loop the peak would have dropped
    // to zero.
    seconds(3.0f);
    EXPECT_NEAR(peak(), kLevel * 0.5f, 1e-3f) << "a looping clip goes on past its end";
}

TEST_F(SoundManagerTest, StartingMusicFadesOutTheMusicPlayingThenWithTheNewStartsTime) {
    // Its own fade-out of 0 would cut it at once, so the tail seen below can come only from the
    // next start's currentMusicFadeOutSeconds.
    const AudioId first = kit.playMusic(menu, MusicStart{.loop = true, .fadeOutSeconds = 0.0f});
    seconds(0.5f);
    const AudioId second = kit.playMusic(level, MusicStart{.loop = true, .currentMusicFadeOutSeconds = 1.0f});

    EXPECT_FALSE(playing(first));
    EXPECT_TRUE(playing(second));
    EXPECT_EQ(kit.playingCount(AudioBus::Music), 1) << "a fading tail is not a playing entry";
    seconds(0.75f);
    EXPECT_EQ(mixer.playingCount(AudioBus::Music), 2) << "the first still fades for its 1 s";
    seconds(0.25f);
    EXPECT_EQ(mixer.playingCount(AudioBus::Music), 1);
    // The frame that just ended still mixed the last of the tail. One more frame is needed before
    // the peak belongs to the new track alone.
    world.frame(kStep);
    EXPECT_NEAR(peak(), kLevel, 1e-3f) << "only the new track sounds";
}

// Two entries with different fade-outs, 1 s and 0 s, go through the same call. The first keeps a
// voice for four frames after its entry reads as stopped, the second loses its voice with no frame
// in between.
TEST_F(SoundManagerTest, StopAllMusicUsesEachEntrysOwnFadeOut) {
    const AudioId slow = kit.playMusic(menu, MusicStart{.loop = true, .fadeOutSeconds = 1.0f});
    const AudioId ui = kit.playUiSound(click);
    kit.stopAllMusic();
    EXPECT_FALSE(playing(slow));
    EXPECT_TRUE(playing(ui)) << "interface sounds are not music";
    seconds(0.75f);
    EXPECT_EQ(mixer.playingCount(AudioBus::Music), 1) << "still fading";
    seconds(0.25f);
    EXPECT_EQ(mixer.playingCount(AudioBus::Music), 0);

    const AudioId abrupt = kit.playMusic(level, MusicStart{.loop = true, .fadeOutSeconds = 0.0f});
    kit.stopAllMusic();
    EXPECT_FALSE(playing(abrupt));
    EXPECT_EQ(mixer.playingCount(AudioBus::Music), 0) << "no fade-out: gone at once";
}

TEST_F(SoundManagerTest, InterfaceSoundsAreOneShotsAtTheirVolumeAndRestartOnTheirEntry) {
    const AudioId full = kit.playUiSound(click);
    EXPECT_EQ(kit.audio(full)->volume(), 1.0f) << "a clip alone plays at volume 1";
    world.frame(kStep);
    EXPECT_NEAR(peak(), kLevel, 1e-3f);
    // The first voice has played half its clip here. Had it been left running beside the new one,
    // the next peak would be 0.4 + 0.2 = 0.6 instead of 0.2.
    EXPECT_EQ(kit.playUiSound(click, 0.5f), full);
    EXPECT_EQ(mixer.playingCount(AudioBus::Ui), 1) << "a restart replaces the voice";
    world.frame(kStep);
    EXPECT_NEAR(peak(), kLevel * 0.5f, 1e-3f);
    // The restart began the 0.5 s clip anew and one frame of it has played, so two more frames
    // carry it past its end.
    seconds(0.5f);
    EXPECT_FALSE(playing(full)) << "the clip ended";
    EXPECT_EQ(kit.playingCount(AudioBus::Ui), 0);

    kit.playUiSound(click);
    kit.playUiSound(menu);
    EXPECT_EQ(kit.playingCount(AudioBus::Ui), 2);
    kit.stopAllUiSounds();
    EXPECT_EQ(kit.playingCount(AudioBus::Ui), 0);
    EXPECT_EQ(mixer.playingCount(AudioBus::Ui), 0) << "interface sounds stop without a tail";
}

TEST_F(SoundManagerTest, GlobalVolumesAreTheBusFactorsClampedToUnit) {
    struct Case {
        AudioBus kind;
        float set;
        float reads;
    };
    // NaN compares false with both bounds, so a plain std::clamp would hand it through; the kit
    // has to turn it into 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{AudioBus::Music, 0.25f, 0.25f}, {AudioBus::Sounds, 0.0f, 0.0f}, {AudioBus::Ui, 1.0f, 1.0f},
                          {AudioBus::Music, 2.0f, 1.0f},   {AudioBus::Ui, -1.0f, 0.0f},   {AudioBus::Sounds, nan, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SCOPED_TRACE(c.set);
        // Each case starts with the three buses at 0.5, a value no case sets, so a write to the
        // wrong bus shows up in the neighbour check.
        for (AudioBus kind : {AudioBus::Music, AudioBus::Sounds, AudioBus::Ui}) kit.setGlobalVolume(kind, 0.5f);
        kit.setGlobalVolume(c.kind, c.set);
        EXPECT_EQ(kit.globalVolume(c.kind), c.reads);
        EXPECT_EQ(mixer.busVolume(c.kind), c.reads);
        for (AudioBus other : {AudioBus::Music, AudioBus::Sounds, AudioBus::Ui}) {
            if (other != c.kind) {
                EXPECT_EQ(kit.globalVolume(other), 0.5f) << "a neighbour changed";
            }
        }
    }
}

TEST_F(SoundManagerTest, MutedMusicKeepsRunningAndComesBackWhereItIs) {
    const AudioId id = kit.playMusic(menu, looping());
    world.frame(kStep);
    kit.setGlobalVolume(AudioBus::Music, 0.0f);
    // peak() sees just the second of these two frames, so the silence is measured a full frame
    // after the volume changed.
    seconds(0.5f);
    EXPECT_EQ(peak(), 0.0f);
    EXPECT_TRUE(playing(id));
    kit.setGlobalVolume(AudioBus::Music, 1.0f);
    seconds(0.5f);
    EXPECT_NEAR(peak(), kLevel, 1e-3f);
    EXPECT_EQ(kit.playingCount(AudioBus::Music), 1);
}

// The shared pointer keeps the entry alive after the manager, its device and its mixer are
// destroyed, in that order, at the end of the inner block. Asking the entry must then give a plain
// "stopped" and not reach for the mixer that is gone.
TEST_F(SoundManagerTest, AKeptEntryReadsAsStoppedOnceItsManagerIsGone) {
    std::shared_ptr<const AudioEntry> kept;
    {
        Mixer otherMixer;
        NullAudioDevice otherDevice(otherMixer);
        SoundManager other(otherMixer, otherDevice);
        EXPECT_EQ(&soundManager(), &other) << "the newest manager serves";
        kept = other.audio(other.playMusic(menu, looping()));
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->isPlaying());
    }
    // With the inner manager destroyed, soundManager() must fall back to the fixture's own, which
    // was made earlier and is still alive.
    EXPECT_EQ(&soundManager(), &kit);
    EXPECT_FALSE(kept->isPlaying());
}

// Scaled time stands still at factor 0, so the mixed frame count can match 0.5 + 0.25 s only if
// the device is fed real time.
TEST_F(SoundManagerTest, TheDeviceAdvancesByEachFramesUnscaledTime) {
    world.setTimeScale(0.0f); // a paused game still hears its music move on
    world.frame(0.5f);
    world.frame(0.25f);
    EXPECT_EQ(device.framesMixed(), static_cast<std::int64_t>(0.75 * kSampleRate));
}

// ---------------------------------------------------------------- scene switches

// Starts its music from its first-frame entry, as a level starts its track.
class StartsMusic : public Component {
    RL_COMPONENT(StartsMusic)
public:
    // Static because the scene builder creates the component out of the test's reach: the test
    // sets the clip before the load and reads the identifier after it.
    static inline ClipPtr clip;
    static inline AudioId started = kNoAudio;
    static void reflect(TypeBuilder<StartsMusic>&) {}

protected:
    void onStart() override { started = soundManager().playMusic(clip, MusicStart{.loop = true, .fadeOutSeconds = 1.0f}); }
};
RL_DEFINE_COMPONENT(StartsMusic)

class SceneSwitchTest : public SoundManagerTest {
protected:
    // The base set-up attaches the kit before Menu loads, and Menu being active gives the first
    // load under test a scene to leave.
    void SetUp() override {
        SoundManagerTest::SetUp();
        scene("Menu");
        scene("Level");
        ASSERT_TRUE(world.loadSceneNow("Menu"));
    }
};

TEST_F(SceneSwitchTest, PersistingMusicPlaysOnAndTheRestStopsWithItsFadeOut) {
    struct Case {
        const char* next;
        bool persist;
        bool playsOn;
    };
    // The same scene again is a switch too.
    const Case cases[] = {{"Level", true, true}, {"Level", false, false}, {"Menu", false, false}, {"Menu", true, true}};
    // The cases share one world, and each starts in the scene the one before it ended in: Menu to
    // Level, Level to Level, Level to Menu, Menu to Menu. Reordering them changes which ones are
    // reloads of the same scene.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.next) + (c.persist ? " persisting" : " not persisting"));
        const AudioId id = kit.playMusic(menu, MusicStart{.loop = true, .persist = c.persist, .fadeOutSeconds = 0.5f});
        loadAsync(c.next);
        EXPECT_EQ(world.activeSceneName(), c.next);
        EXPECT_EQ(playing(id), c.playsOn);
        seconds(0.5f);
        EXPECT_EQ(mixer.playingCount(AudioBus::Music), c.playsOn ? 1 : 0) << "the tail faded";
        // Ends the music that played on. Its tail lasts at most 0.5 s, so it has run out before
        // the next case counts voices.
        kit.stopAllMusic();
    }
}

TEST_F(SceneSwitchTest, AnImmediateLoadUnderANewNameIsASwitchToo) {
    const AudioId id = kit.playMusic(menu, looping());
    ASSERT_TRUE(world.loadSceneNow("Level"));
    // The stop is checked after one frame, so the test leaves open whether it happens in the load
    // itself or in the frame that follows.
    world.frame(kStep);
    EXPECT_FALSE(playing(id));
}

TEST_F(SceneSwitchTest, MusicTheNewSceneStartsInItsFirstFrameIsTheNewScenesOwn) {
    StartsMusic::clip = level;
    // Takes the place of the empty Level registered in SetUp.
    world.registerScene("Level", [] {
        return std::make_unique<CodeScene>([](Roots& roots) {
            roots.push_back(std::make_unique<GameObject>("GameController"));
            roots.back()->addComponent<StartsMusic>();
        });
    });
    // Two tracks meet around the switch: this one must stop, while the one started by the new
    // scene's onStart must not be swept away with it.
    const AudioId old = kit.playMusic(menu, looping());
    loadAsync("Level");
    EXPECT_FALSE(playing(old));
    EXPECT_TRUE(playing(StartsMusic::started));
    // Longer than a frame or two, so a switch handled late would still be caught stopping the new
    // track; the loop keeps the clip from ending by itself.
    seconds(1.0f);
    EXPECT_TRUE(playing(StartsMusic::started));
    // Drops the static's hold on the clip, which would otherwise outlast this test.
    StartsMusic::clip = nullptr;
}

} // namespace
} // namespace rl::test
