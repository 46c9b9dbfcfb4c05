/*
 * Plays menu and level music in a booted audio world and checks it from three sides: the entry's
 * own state, the number of playing entries, and the sound the mixer still gives out. A test starts
 * a track, moves simulated time on with seconds() or a single frame, then looks again. The entry
 * count and the mixer's voice count are kept apart because a stopped track leaves the first at
 * once but may sound on through its fade-out.
 */
#include <climits>

#include "GameAudioFixture.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

using rl::AudioBus;

class MusicTest : public GameAudioTest {
protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        boot();
    }
    // Dereferenced anew on each call, so after a restart the tests see the entry the game uses
    // now, not the one from boot.
    const rl::AudioEntry& menuMusic() const { return *audio().bankgroundMusicFileAudio; }
    // at() throws on a bad index; a negative i becomes a huge size_t and is caught the same way.
    const rl::AudioEntry& levelMusic(int i) const { return *audio().storyMusicFileAudio.at(static_cast<std::size_t>(i)); }
};

TEST_F(MusicTest, MenuMusicFadesInLoopsAndPersists) {
    audio().PlayBackgroundMusic();
    EXPECT_EQ(audio().bankgroundMusicFileId, menuMusic().id()) << "the entry from the first frame follows the restart";
    EXPECT_TRUE(menuMusic().isPlaying());
    EXPECT_EQ(playingMusic(), 1) << "the silent registration music was stopped";
    EXPECT_TRUE(menuMusic().loop());
    EXPECT_TRUE(menuMusic().persist());
    world.frame(kStep);
    EXPECT_NEAR(peak(), 0.25f * kLevel, 1e-3f) << "a quarter into its 1 s fade-in";
    seconds(0.75f);
    EXPECT_NEAR(peak(), kLevel, 1e-3f);
    // With the first second this makes 4 s of play, twice the clip's length, so a track that did
    // not loop would have ended.
    seconds(3.0f);
    EXPECT_TRUE(menuMusic().isPlaying()) << "the 2 s clip loops";

    loadAsync("Level");
    // Longer than the 1 s fade-out, so a track stopped by the load would be silent by now.
    seconds(1.5f);
    EXPECT_TRUE(menuMusic().isPlaying()) << "kept across a scene load";
    EXPECT_NEAR(peak(), kLevel, 1e-3f);
}

TEST_F(MusicTest, StartingTheMenuMusicAgainRestartsItAlone) {
    audio().PlayBackgroundMusic();
    seconds(1.0f);
    audio().PlayBackgroundMusic();
    EXPECT_TRUE(menuMusic().isPlaying());
    EXPECT_EQ(playingMusic(), 1);
    seconds(1.0f);
    EXPECT_EQ(mixer.playingCount(AudioBus::Music), 1) << "the old voice faded out in 1 s";
}

TEST_F(MusicTest, LevelMusicFollowsTheModeIndex) {
    // Ending on 1 again plays a slot that was used before and has since been replaced by track 2.
    for (int mode : {0, 1, 2, 1}) {
        SCOPED_TRACE(mode);
        audio().PlayStoryMusic(mode);
        const int id = audio().storyMusicFileId[static_cast<std::size_t>(mode)];
        EXPECT_EQ(id, levelMusic(mode).id());
        EXPECT_EQ(clipOf(id), clip(levelClip(mode)));
        EXPECT_TRUE(levelMusic(mode).isPlaying());
        EXPECT_EQ(levelMusic(mode).volume(), 1.0f);
        EXPECT_TRUE(levelMusic(mode).loop());
        EXPECT_FALSE(levelMusic(mode).persist());
        EXPECT_EQ(playingMusic(), 1) << "only the new track remains";
        seconds(1.0f);
        EXPECT_EQ(mixer.playingCount(AudioBus::Music), 1) << "the previous track faded out in 1 s";
    }
}

TEST_F(MusicTest, LevelMusicEndsWithItsSceneAndTheMenuMusicTakesOver) {
    // The level is loaded first so that the track starts in that scene; not being persistent, it
    // must end when Menu replaces it.
    loadAsync("Level");
    audio().PlayStoryMusic(2);
    seconds(1.0f);
    loadAsync("Menu");
    EXPECT_FALSE(levelMusic(2).isPlaying());
    seconds(1.0f);
    EXPECT_EQ(mixer.playingCount(AudioBus::Music), 0) << "faded out";
    EXPECT_FALSE(menuMusic().isPlaying()) << "so the menu knows to start its music";
    audio().PlayBackgroundMusic();
    EXPECT_TRUE(menuMusic().isPlaying());
}

TEST_F(MusicTest, AnIndexOutsideTheTracksOnlyStopsTheMusic) {
    const std::vector<int> idsBefore = audio().storyMusicFileId;
    // The valid indexes are 0 to 2, so 3 is the first one past the end; the negative values would
    // turn huge if cast to unsigned without a check.
    for (int bad : {3, 4, 100, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(bad);
        // Started again on each pass, or the zero count below would hold with nothing to stop.
        audio().PlayBackgroundMusic();
        audio().PlayStoryMusic(bad);
        EXPECT_FALSE(menuMusic().isPlaying());
        EXPECT_EQ(playingMusic(), 0);
        EXPECT_EQ(audio().storyMusicFileId, idsBefore);
    }
}

TEST_F(MusicTest, PauseMutesTheRunningTrackAndResumeBringsTheSameTrackBack) {
    audio().PlayStoryMusic(1);
    seconds(1.0f);
    // Pausing works on the bus volume and leaves the entry alone, which is why the same track can
    // come back.
    audio().PauseAllMusic();
    EXPECT_EQ(volume(AudioBus::Music), 0.0f);
    seconds(1.0f);
    EXPECT_EQ(peak(), 0.0f);
    EXPECT_TRUE(levelMusic(1).isPlaying()) << "it keeps running silently";
    EXPECT_EQ(volume(AudioBus::Ui), 1.0f) << "clicks still sound in the pause menu";

    audio().ResumeAllMusic();
    EXPECT_EQ(volume(AudioBus::Music), 1.0f);
    seconds(0.5f);
    EXPECT_NEAR(peak(), kLevel, 1e-3f);
    EXPECT_EQ(playingMusic(), 1);
    EXPECT_TRUE(levelMusic(1).isPlaying());
}

TEST_F(MusicTest, ResumeKeepsMusicThePlayerSwitchedOff) {
    // The setting is written before it is applied. Resume must then return to this stored 0, not
    // to the full volume of the test above.
    store->setInt(StaticKey::GlobalMusicVolume, 0);
    audio().SettingGlobalSoundAndMusicVolume();
    audio().PlayStoryMusic(0);
    audio().PauseAllMusic();
    audio().ResumeAllMusic();
    EXPECT_EQ(volume(AudioBus::Music), 0.0f);
}

TEST_F(MusicTest, TrackSlotsFollowALongerListSetAfterTheFirstFrame) {
    // The slots were sized for three clips at boot, so playing index 3 has to grow the id list to
    // four before it can store an id.
    audio().storyMusicAudioClip.push_back(levelClip(3));
    audio().PlayStoryMusic(3);
    // Asserted, since the next lines index slot 3 and would read past the end of a shorter list.
    ASSERT_EQ(audio().storyMusicFileId.size(), 4u);
    EXPECT_TRUE(playing(audio().storyMusicFileId[3]));
    EXPECT_EQ(clipOf(audio().storyMusicFileId[3]), clip(levelClip(3)));
}

} // namespace
} // namespace ridgeline::test
