/*
 * Checks how AudioClipFiles registers its clips with the sound kit on the first frame, passes
 * stored volumes to the kit's global factors, plays the click and the music, and stays the single
 * instance across a scene load. Most tests load "Startup", call the component, advance frames of
 * kStep seconds and then read the kit, the mixer or the device's peak. Sound reaches the peak only
 * as frames run, so a play call is followed by a frame before its level is checked. The last test
 * runs the component with no kit at all.
 */
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <set>

#include "GameAudioFixture.h"
#include "platform/reflect/ComponentType.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

using rl::AudioBus;

// ---------------------------------------------------------------- first frame

class FirstFrameTest : public GameAudioTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstFrameTest, RegistersEveryClipWithTheKitWithoutASound) {
    const int storyClips = GetParam();
    // Replaces the three-track scenes that SetUp wrote, so it has to come before the load.
    writeScenes(storyClips);
    ASSERT_TRUE(world.loadSceneNow("Startup"));
    // Twelve frames are three seconds, longer than the 2 s music clips, so a sound at the start or
    // on a repeat would show in the peak.
    for (int frame = 0; frame < 12; ++frame) {
        world.frame(kStep);
        EXPECT_EQ(peak(), 0.0f) << "frame " << frame;
    }
    const AudioClipFiles& a = audio();
    ASSERT_EQ(a.storyMusicFileId.size(), static_cast<std::size_t>(storyClips));
    ASSERT_EQ(a.storyMusicFileAudio.size(), static_cast<std::size_t>(storyClips));
    // A set drops duplicates, so a shared identifier would make the final size smaller than
    // storyClips + 2; with three tracks, five distinct ones are needed.
    std::set<int> ids{a.uiButtonSoundFileId, a.bankgroundMusicFileId};
    EXPECT_EQ(clipOf(a.uiButtonSoundFileId), clip("test_click"));
    EXPECT_EQ(a.uiButtonSoundFileAudio, kit.audio(a.uiButtonSoundFileId));
    EXPECT_EQ(clipOf(a.bankgroundMusicFileId), clip("test_menu"));
    EXPECT_EQ(a.bankgroundMusicFileAudio, kit.audio(a.bankgroundMusicFileId));
    // The menu track is registered at volume zero, which keeps it silent even while it counts as
    // playing.
    EXPECT_EQ(a.bankgroundMusicFileAudio->volume(), 0.0f);
    for (int i = 0; i < storyClips; ++i) {
        const int id = a.storyMusicFileId[static_cast<std::size_t>(i)];
        ids.insert(id);
        EXPECT_EQ(clipOf(id), clip(levelClip(i))) << i;
        EXPECT_EQ(a.storyMusicFileAudio[static_cast<std::size_t>(i)], kit.audio(id)) << i;
        EXPECT_EQ(kit.audio(id)->volume(), 0.0f) << i;
        // Level tracks are not marked persistent; the menu track is, which lets it carry on across
        // a scene load.
        EXPECT_FALSE(kit.audio(id)->persist()) << i;
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(storyClips + 2)) << "one identifier per clip";
    EXPECT_FALSE(ids.contains(rl::kNoAudio));
    EXPECT_TRUE(a.bankgroundMusicFileAudio->persist());
}

// 0 covers an empty track list, and 5 is the number of level clips the fixture adds; a higher
// count would name clips that the library doesn't hold.
INSTANTIATE_TEST_SUITE_P(StoryClips, FirstFrameTest, ::testing::Values(0, 1, 3, 5));

TEST_F(GameAudioTest, APlayCallBeforeTheFirstFrameRegistersFirstSoItsMusicStaysAudible) {
    // The start-up scene starts the menu music in a first-frame entry that may
    // run before the audio object's own.
    ASSERT_TRUE(world.loadSceneNow("Startup"));
    // No frame has run yet, so loading the scene must already have set the instance that audio()
    // dereferences.
    audio().PlayBackgroundMusic();
    seconds(1.5f);
    EXPECT_TRUE(audio().bankgroundMusicFileAudio->isPlaying());
    // If the object's own first-frame entry registered the track again after this call, the volume
    // would be back at zero.
    EXPECT_EQ(audio().bankgroundMusicFileAudio->volume(), 1.0f);
    EXPECT_EQ(playingMusic(), 1);
    EXPECT_NEAR(peak(), kLevel, 1e-3f);
    // Three rather than six shows that the tracks were not appended a second time.
    EXPECT_EQ(audio().storyMusicFileId.size(), 3u);
}

TEST_F(GameAudioTest, AMenuThemeStillBeingMadeHoldsUpNoFrameAndSoundsOnceItArrives) {
    const std::string name = "test_slow_theme";
    // The generator holds its own reference to the counter, because the shared library it is added
    // to outlives this test.
    auto made = std::make_shared<std::atomic<int>>(0);
    rl::ClipLibrary::shared().addGenerated(
        name, [made] {
            ++*made;
            return steady(2.0);
        },
        true);
    scene("Startup", R"({ "objects": [ { "name": "Audio", "components": [ { "type": "AudioClipFiles",
        "uiButtonClickAudioClip": "test_click", "backgroundMusicAudioClip": ")" + name + R"(",
        "storyMusicAudioClip": [] } ] } ] })");
    boot();
    EXPECT_EQ(made->load(), 0) << "the first frame made nothing";
    // Kept for the whole test: this same clip object is expected to become ready in place, so the
    // registered entry needs no replacement.
    const rl::ClipPtr standIn = clipOf(audio().bankgroundMusicFileId);
    ASSERT_TRUE(standIn);
    EXPECT_FALSE(standIn->ready());

    audio().PlayBackgroundMusic(); // the menu, before the theme is there
    const int id = audio().bankgroundMusicFileId;
    // The entry counts as playing although its clip has no samples yet; the peak below stays at
    // zero.
    EXPECT_TRUE(playing(id));
    seconds(1.0f);
    EXPECT_EQ(peak(), 0.0f);

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Runs no frames, so game time stands still while the clip is built. The deadline keeps a
    // build that never finishes from hanging the test.
    while (!standIn->ready() && std::chrono::steady_clock::now() < giveUp) {
        rl::ClipLibrary::shared().advanceBuilds();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(standIn->ready());
    seconds(1.5f); // past the one-second fade-in
    EXPECT_EQ(audio().bankgroundMusicFileId, id) << "the entry registered on the first frame";
    EXPECT_TRUE(playing(id));
    EXPECT_NEAR(peak(), kLevel, 1e-3f);
    // Registering, playing and the arrival of the theme together ran the generator once.
    EXPECT_EQ(made->load(), 1);
}

// ---------------------------------------------------------------- volumes

TEST_F(GameAudioTest, AFreshInstallHasEveryGlobalVolumeAtOne) {
    // Moves the factors away from 1 first, so that finding 1 afterwards proves boot() set them.
    for (AudioBus kind : {AudioBus::Music, AudioBus::Sounds, AudioBus::Ui}) kit.setGlobalVolume(kind, 0.5f);
    boot();
    for (AudioBus kind : {AudioBus::Music, AudioBus::Sounds, AudioBus::Ui}) {
        EXPECT_EQ(volume(kind), 1.0f) << static_cast<int>(kind);
    }
}

TEST_F(GameAudioTest, StoredVolumesGoToTheirOwnGlobalFactor) {
    // One row of stored settings and the global factors expected from them.
    struct Case {
        std::optional<int> sounds, ui, music; // nullopt: not stored
        float wantSounds, wantUi, wantMusic;
    };
    const Case cases[] = {
        {0, std::nullopt, std::nullopt, 0, 1, 1},
        {std::nullopt, 0, std::nullopt, 1, 0, 1},
        {std::nullopt, std::nullopt, 0, 1, 1, 0},
        {1, 0, 1, 1, 0, 1},
        {7, -2, 1, 1, 0, 1}, // outside 0..1: the kit keeps its factors within range
    };
    boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wantSounds << " " << c.wantUi << " " << c.wantMusic);
        // Clears the previous row's keys. A missing key has to restore 1, not leave the factor
        // alone: the first row sets sounds to 0, and the second, which stores no sounds, expects 1
        // again.
        store->deleteAll();
        if (c.sounds) store->setInt(StaticKey::GlobalSoundsVolume, *c.sounds);
        if (c.ui) store->setInt(StaticKey::GlobalUISoundsVolume, *c.ui);
        if (c.music) store->setInt(StaticKey::GlobalMusicVolume, *c.music);
        audio().SettingGlobalSoundAndMusicVolume();
        EXPECT_EQ(volume(AudioBus::Sounds), c.wantSounds);
        EXPECT_EQ(volume(AudioBus::Ui), c.wantUi);
        EXPECT_EQ(volume(AudioBus::Music), c.wantMusic);
    }
}

TEST_F(GameAudioTest, StoredMusicOffMutesTheMusicWhileTracksStartAtFullVolume) {
    store->setInt(StaticKey::GlobalMusicVolume, 0);
    boot();
    EXPECT_EQ(volume(AudioBus::Music), 0.0f) << "after the first frame";

    audio().SettingGlobalSoundAndMusicVolume(); // the menu, when it starts
    audio().PlayBackgroundMusic();
    EXPECT_EQ(volume(AudioBus::Music), 0.0f);
    // The track's own volume and the music bus factor are separate; 1 times 0 is silent, so
    // switching music back on needs only the factor to change.
    EXPECT_EQ(kit.audio(audio().bankgroundMusicFileId)->volume(), 1.0f);

    audio().SettingGlobalSoundAndMusicVolume(); // the level, when it starts
    audio().PlayStoryMusic(1);
    EXPECT_EQ(volume(AudioBus::Music), 0.0f);
    EXPECT_EQ(kit.audio(audio().storyMusicFileId[1])->volume(), 1.0f);
    seconds(2.0f);
    EXPECT_TRUE(playing(audio().storyMusicFileId[1]));
    EXPECT_EQ(peak(), 0.0f);
}

// ---------------------------------------------------------------- click

TEST_F(GameAudioTest, TheClickPlaysOnTheUiBusAtTheUiVolume) {
    boot();
    const int registered = audio().uiButtonSoundFileId;
    audio().PlayUIButtonSound();
    EXPECT_EQ(audio().uiButtonSoundFileId, registered) << "the clip's entry from the first frame";
    EXPECT_TRUE(audio().uiButtonSoundFileAudio->isPlaying());
    EXPECT_EQ(mixer.playingCount(AudioBus::Ui), 1);
    EXPECT_EQ(mixer.playingCount(AudioBus::Music) + mixer.playingCount(AudioBus::Sounds), 1) << "only the silent music";
    // The peak comes from the device, so a frame has to run before the click can be measured.
    world.frame(kStep);
    EXPECT_NEAR(peak(), kLevel, 1e-3f);
    // With the frame above, this makes 0.75 s, past the end of the 0.5 s click.
    seconds(static_cast<float>(kClickSeconds));
    EXPECT_FALSE(audio().uiButtonSoundFileAudio->isPlaying()) << "a one-shot";

    store->setInt(StaticKey::GlobalUISoundsVolume, 0);
    audio().SettingGlobalSoundAndMusicVolume();
    audio().PlayUIButtonSound();
    world.frame(kStep);
    // A zero factor silences the click but doesn't stop it from playing.
    EXPECT_TRUE(audio().uiButtonSoundFileAudio->isPlaying());
    EXPECT_EQ(peak(), 0.0f) << "interface sounds switched off";
}

TEST_F(GameAudioTest, AClickCutsOffAnyInterfaceSoundStillSounding) {
    boot();
    const int other = kit.playUiSound(clip("test_other_click"));
    audio().PlayUIButtonSound();
    EXPECT_FALSE(playing(other));
    // The clicks start at 0, 0.25 and 0.5 s and last 0.5 s each, so at the final check, 0.75 s,
    // the latest still has 0.25 s left.
    seconds(0.25f);
    audio().PlayUIButtonSound();
    seconds(0.25f);
    audio().PlayUIButtonSound();
    EXPECT_EQ(mixer.playingCount(AudioBus::Ui), 1) << "one click at a time";
    seconds(0.25f); // the first would have ended here
    EXPECT_TRUE(audio().uiButtonSoundFileAudio->isPlaying()) << "the second started from its beginning";
    EXPECT_EQ(kit.playingCount(AudioBus::Ui), 1);
}

// ---------------------------------------------------------------- lifetime

TEST_F(GameAudioTest, TheFirstInstanceServesTheRunAndALaterCopyDestroysItself) {
    boot();
    AudioClipFiles* first = AudioClipFiles::instance.get();
    audio().PlayBackgroundMusic();
    const int menuMusicId = audio().bankgroundMusicFileId;
    loadAsync("Menu");
    world.frame(kStep); // the copy's object goes at the end of its first frame

    EXPECT_EQ(AudioClipFiles::instance.get(), first);
    EXPECT_TRUE(world.isKeptAlive(first->gameObject()));
    // The copy in "Menu" names test_other_click, so this value shows that its fields did not
    // replace those of the first.
    EXPECT_EQ(first->uiButtonClickAudioClip, "test_click");
    int audioObjects = 0;
    for (rl::GameObject* r : world.roots()) audioObjects += r->name() == "Audio";
    EXPECT_EQ(audioObjects, 1);
    EXPECT_TRUE(world.find("MenuRoot"));
    // Relies on the kit numbering its entries upwards from 1: click, menu theme and three tracks
    // take 1 to 5.
    EXPECT_FALSE(kit.audio(6)) << "the copy registered no clip of its own (5 entries from the first)";
    EXPECT_EQ(audio().bankgroundMusicFileId, menuMusicId);
    EXPECT_TRUE(audio().bankgroundMusicFileAudio->isPlaying()) << "the menu music persists across the load";
}

TEST_F(GameAudioTest, TheDefaultClipsAreTheGeneratedOnes) {
    const AudioClipFiles defaults;
    rl::ClipLibrary& clips = rl::ClipLibrary::shared();
    EXPECT_TRUE(clips.contains(defaults.uiButtonClickAudioClip));
    EXPECT_TRUE(clips.contains(defaults.backgroundMusicAudioClip));
    ASSERT_EQ(defaults.storyMusicAudioClip.size(), 3u) << "campaign, sniper, zombie";
    for (const std::string& name : defaults.storyMusicAudioClip) EXPECT_TRUE(clips.contains(name)) << name;
    // The order matters because PlayStoryMusic selects a track by its index in this list.
    EXPECT_EQ(defaults.storyMusicAudioClip[0], "music_campaign");
    EXPECT_EQ(defaults.storyMusicAudioClip[1], "music_sniper");
    EXPECT_EQ(defaults.storyMusicAudioClip[2], "music_zombie");
}

// A plain TEST, because the fixture would construct a sound manager; the store and its scope are
// therefore set up here.
TEST(GameAudioWithoutKit, EveryOperationDoesNothing) {
    auto store = rl::SettingsStore::openMemory();
    rl::PrefsScope scope(*store);
    registerGameAudioTypes();
    // A manager left alive elsewhere would make the checks below meaningless, so the test stops
    // here.
    ASSERT_FALSE(rl::hasSoundManager());
    rl::World world;
    rl::GameObject& object = world.createObject("Audio");
    auto& a = object.addComponent<AudioClipFiles>();
    world.frame(kStep);
    a.PlayUIButtonSound();
    a.PlayBackgroundMusic();
    a.PlayStoryMusic(0);
    a.PauseAllMusic();
    a.ResumeAllMusic();
    a.SettingGlobalSoundAndMusicVolume();
    EXPECT_EQ(a.uiButtonSoundFileId, rl::kNoAudio);
    EXPECT_FALSE(a.bankgroundMusicFileAudio);
}

} // namespace
} // namespace ridgeline::test
