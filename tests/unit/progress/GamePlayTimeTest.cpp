/*
 * Checks that GamePlayTime adds 60 to the stored total on its first frame and again after each 60
 * seconds of scaled time. Frames last one second, so a test can stop just before a minute and just
 * after it. The first frame starts the timer, which is why minutes fall on seconds 1, 61 and 121
 * of a run. A zero time scale stops the count, while loading another scene does not.
 */
#include "ProgressFixture.h"
#include "progress/GamePlayTime.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

class GamePlayTimeTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        const char* clockScene = R"({ "objects": [ { "name": "Clock", "components": [ { "type": "GamePlayTime" } ] } ] })";
        scene("Startup", clockScene);
        scene("Menu", clockScene); // its own copy, as a designer may leave one there
        scene("Empty", R"({ "objects": [ { "name": "Nothing" } ] })");
    }
    int playTime() const { return storedInt(StaticKey::GamePlayTime); }
};

TEST_F(GamePlayTimeTest, CountsEveryStartedMinuteFromTheStoredTotal) {
    store->setInt(StaticKey::GamePlayTime, 600);
    load("Startup");
    EXPECT_EQ(playTime(), 600) << "nothing before the first frame";
    seconds(1);
    EXPECT_EQ(playTime(), 660) << "the first minute counts at once";
    seconds(59);
    EXPECT_EQ(playTime(), 660) << "59 s after the start";
    seconds(1);
    EXPECT_EQ(playTime(), 720) << "60 s after the start";
    seconds(60);
    EXPECT_EQ(playTime(), 780);
}

TEST_F(GamePlayTimeTest, StandsStillWhileTheTimeScaleIsZero) {
    load("Startup");
    seconds(31); // started at 1 s, now 30 s in
    ASSERT_EQ(playTime(), 60);
    // Half a minute is already counted here. It must survive the 600 paused frames, so that 29
    // more seconds still fall one short.
    world.setTimeScale(0.0f);
    seconds(600);
    EXPECT_EQ(playTime(), 60);
    world.setTimeScale(1.0f);
    seconds(29);
    EXPECT_EQ(playTime(), 60) << "the paused time is not counted";
    seconds(1);
    EXPECT_EQ(playTime(), 120);
}

TEST_F(GamePlayTimeTest, StartingBehindAPauseCountsTheFirstMinuteOnly) {
    // The consent screen holds the scale at 0 from the first frame.
    world.setTimeScale(0.0f);
    load("Startup");
    // The first minute is added on the first frame even at scale 0. After that scaled time stands
    // still, so the total stays at 60.
    seconds(300);
    EXPECT_EQ(playTime(), 60);
}

TEST_F(GamePlayTimeTest, OneTimerRunsOnAcrossSceneLoadsWhateverTheyHold) {
    load("Startup");
    seconds(31);
    ASSERT_EQ(playTime(), 60);
    load("Menu"); // a second GamePlayTime arrives and removes itself
    seconds(1);
    EXPECT_EQ(playTime(), 60) << "neither a restart nor a second timer";
    load("Empty");
    seconds(28); // 60 s after the start
    EXPECT_EQ(playTime(), 60);
    // Since its first frame the timer has run 30, 1 and 28 seconds over three scenes, and this
    // second completes the minute.
    seconds(1);
    EXPECT_EQ(playTime(), 120);
    seconds(60);
    EXPECT_EQ(playTime(), 180);
    ASSERT_TRUE(GamePlayTime::instance);
    // The first Clock object is still in the world, although the scene that created it has been
    // replaced twice.
    EXPECT_EQ(world.find("Clock"), &GamePlayTime::instance->gameObject());
}

} // namespace
} // namespace ridgeline::test
