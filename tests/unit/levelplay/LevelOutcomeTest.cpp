// Kill reports, the two outcomes, the win's statistics, progress, stars and
// bonus, and leaving the level.
#include "LevelFixture.h"
#include "levelplay/LevelRules.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "progress/StaticKey.h"

#include <climits>

namespace ridgeline::test {
namespace {

class LevelOutcomeTest : public LevelTest {
protected:
    // Leaves the level in play, with the cut shot ended and one frame gone. Calling it again in
    // one test loads a new level over the same store, so totals, stars and unlocks carry over
    // unless the test clears them.
    void play(int mode, int story, int mission, const LevelSpec& spec = {}) {
        store->setInt(StaticKey::VantorPrimaryWeapon, 6);
        store->setInt(StaticKey::VantorSecondaryWeapon, 8);
        choose(mode, story, mission);
        load(spec);
        frame();
        controller().EndDrownShot();
    }
    // Relies on a report lowering the enemy count by one; without that the loop would not end. The
    // reports name "Player" as the killer, so they count as kills, and as head shots when hitBody
    // is "NeckHead". With no enemies left it does nothing.
    void killAll(const char* hitBody = "Chest") {
        while (controller().TotalEnemyCount > 0) controller().NPCDie(hitBody, 10.0f, "Player");
    }
    // The end routines wait 2 s of game time.
    void waitForEndScreen() { seconds(2.0f); }
    void setHitPoints(float hp) const { rig().player()->hitPoints = hp; }
    rl::Color starColour(int i) const {
        return object("Hud/Complete/Star" + std::to_string(i))->getComponent<rl::ui::Image>()->color;
    }
};

// One report and what it should leave behind; longest says whether the shot replaces the stored
// record.
struct Report {
    const char* hitBody;
    const char* killBy;
    int kills, headShots;
    bool longest;
};

TEST_F(LevelOutcomeTest, ReportsCountKillsAndHeadShotsOnlyForThePlayer) {
    // The killer's name is matched with its case, so "player" earns nothing. Such a report still
    // takes the enemy off the count.
    for (const Report& r : {Report{"NeckHead", "Player", 1, 1, true}, Report{"Chest", "Player", 1, 0, true},
                            Report{"NeckHead", "player", 0, 0, false}, Report{"Explosion", "", 0, 0, false}}) {
        SCOPED_TRACE(std::string(r.hitBody) + "/" + r.killBy);
        // The record is put back to 50 for each case, because the store outlives the level and an
        // earlier case raised it to 212.7. The kill counters need no such reset: they are expected
        // at 1 again, so a new level has to start them from 0.
        store->setFloat(StaticKey::LongestShot, 50.0f);
        play(0, 0, 0);
        controller().NPCDie(r.hitBody, 212.7f, r.killBy);
        EXPECT_EQ(storedInt(StaticKey::LevelKillShot), r.kills);
        EXPECT_EQ(storedInt(StaticKey::LevelHeadShot), r.headShots);
        EXPECT_FLOAT_EQ(store->getFloat(StaticKey::LongestShot), r.longest ? 212.7f : 50.0f);
        EXPECT_EQ(controller().TotalEnemyCount, 4) << "every report counts down";
        const rl::Animator* banner = object("Hud/HeadShotBanner")->getComponent<rl::Animator>();
        EXPECT_EQ(banner->triggerCount, r.headShots);
    }
}

TEST_F(LevelOutcomeTest, ExplosionReportWithoutAKillerCountsDown) {
    play(0, 0, 0);
    // The killer is left out here, so the parameter's default has to count as someone other than
    // the player.
    controller().NPCDie("Explosion", 0.0f);
    EXPECT_EQ(controller().TotalEnemyCount, 4);
    EXPECT_EQ(storedInt(StaticKey::LevelKillShot), 0);
}

TEST_F(LevelOutcomeTest, LongestShotIsOnlyEverRaised) {
    store->setFloat(StaticKey::LongestShot, 300.0f);
    play(0, 0, 0);
    controller().NPCDie("Chest", 120.0f, "Player");
    EXPECT_FLOAT_EQ(store->getFloat(StaticKey::LongestShot), 300.0f);
}

TEST_F(LevelOutcomeTest, LastKillOpensTheCompleteScreenTwoSecondsLaterAndPaysTheBonus) {
    // The worked example: reward 500 cash and 2 medals, 3 head shots, 120 s
    // limit, 47.3 s left, 83.6 hit points.
    LevelSpec spec;
    spec.enemies = 3;
    play(0, 0, 0, spec);
    // Set between frames, so the win is reckoned with exactly these values and no step of the
    // clock comes off them.
    controller().levelTime = 47.3f;
    setHitPoints(83.6f);
    killAll("NeckHead");
    EXPECT_FALSE(controller().runUpdate);
    // Seven frames make 1.75 s, and the single frame after the check brings the full 2 s.
    seconds(1.75f);
    EXPECT_FALSE(active("Hud/Complete"));
    frame();
    EXPECT_TRUE(active("Hud/Complete"));
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    EXPECT_FALSE(active("Hud/Controls"));
    EXPECT_FALSE(active("Player/FPS Player/KitCrosshair"));

    const GameController& gc = controller();
    // Time and health count in whole tens, so 47.3 gives 40 and 83.6 gives 80; three head shots
    // give 30. With the reward of 500 that makes 650.
    EXPECT_EQ(gc.levelBouns, 500);
    EXPECT_EQ(gc.timeBouns, 40);
    EXPECT_EQ(gc.healthBouns, 80);
    EXPECT_EQ(gc.headShotBouns, 30);
    EXPECT_EQ(gc.totalBouns, 650);
    EXPECT_EQ(text("Hud/Complete/LevelBonus"), "500");
    EXPECT_EQ(text("Hud/Complete/HealthBonus"), "80");
    EXPECT_EQ(text("Hud/Complete/TimeBonus"), "40");
    EXPECT_EQ(text("Hud/Complete/HeadShotBonus"), "30");
    EXPECT_EQ(text("Hud/Complete/TotalBonus"), "650");
    EXPECT_EQ(storedInt(StaticKey::Cash), 650);
    EXPECT_EQ(storedInt(StaticKey::Medal), 2);
    // The score is the mean of 83.6 and 47.3 / 120 = 39.42 percent, about 61.51, which lies
    // between the limits of 33.3 for two stars and 66.6 for three.
    EXPECT_EQ(storedInt(StaticKey::Star), 2) << "score 61.51";
    EXPECT_EQ(storedInt(StaticKey::storyLevelStarsOf(0, 0, 0)), 2);
    const rl::Color gold{1.0f, 200.0f / 255.0f, 0.0f, 1.0f};
    EXPECT_EQ(starColour(0), gold);
    EXPECT_EQ(starColour(1), gold);
    EXPECT_NE(starColour(2), gold);
    EXPECT_EQ(storedInt(StaticKey::TotalEnemyKillShot), 3);
    EXPECT_EQ(storedInt(StaticKey::TotalEnemyKillHeadShot), 3);

    // The screen stays as it is: nothing runs on while the time scale is 0.
    frames(8);
    EXPECT_EQ(storedInt(StaticKey::Cash), 650);
}

TEST_F(LevelOutcomeTest, LifetimeTotalsAddTheLevelsCountsOnAWinOnly) {
    store->setInt(StaticKey::TotalEnemyKillShot, 10);
    store->setInt(StaticKey::TotalEnemyKillHeadShot, 4);
    LevelSpec spec;
    spec.enemies = 2;
    play(0, 0, 0, spec);
    // This kill belongs to a level that is then lost, so it must not turn up in the totals of the
    // win below: 10 + 2 = 12 and 4 + 2 = 6.
    controller().NPCDie("NeckHead", 5.0f, "Player");
    controller().LevelFaild();
    waitForEndScreen();
    EXPECT_TRUE(active("Hud/Fail"));
    EXPECT_EQ(storedInt(StaticKey::TotalEnemyKillShot), 10);

    play(0, 0, 0, spec);
    killAll("NeckHead");
    waitForEndScreen();
    EXPECT_EQ(storedInt(StaticKey::TotalEnemyKillShot), 12);
    EXPECT_EQ(storedInt(StaticKey::TotalEnemyKillHeadShot), 6);
}

// One win and the unlock value it should leave: levels is the number of level objects, stored the
// value before the win and key the group's number at the front of the store key.
struct Progress {
    int mode, story, mission, levels, stored;
    const char* key;
    int expected;
};

TEST_F(LevelOutcomeTest, AWinUnlocksTheNextMissionOfTheStoryGroupUnlessItWasTheLast) {
    const std::string group1 = StaticKey::storyLevelCompletedOf(0, 1);
    // A win stores mission + 1, as long as a level object follows and the stored value is not
    // already higher. Level objects are counted from 0 and LevelToPlay is mission + 1, so mission
    // 1 plays Level 2: with four levels another one follows, with three it is the last.
    for (const Progress& p : {Progress{0, 1, 1, 4, 1, "1", 2},   // story 1, mission 1, a level follows
                              Progress{1, 0, 0, 4, 0, "1", 1},   // sniper story 0 shares prefix 1
                              Progress{0, 1, 1, 4, 3, "1", 3},   // never lowered
                              Progress{0, 0, 1, 3, 0, "0", 0}}) { // the last level object: unchanged
        SCOPED_TRACE(std::to_string(p.mode) + " " + std::to_string(p.story) + " " + std::to_string(p.mission));
        // Clears the unlocks and stars of the case before; two of the later cases use the same
        // prefix 1.
        store->deleteAll();
        const std::string key = std::string(p.key) + std::string(StaticKey::StoryLevelCompleted);
        // A stored value of 0 stands for a key that is absent, as in a fresh store.
        if (p.stored) store->setInt(key, p.stored);
        writeWeaponCatalog("[]");
        LevelSpec spec;
        spec.levels = p.levels;
        spec.enemies = 1;
        play(p.mode, p.story, p.mission, spec);
        killAll();
        waitForEndScreen();
        EXPECT_EQ(storedInt(key), p.expected);
        EXPECT_NE(storedInt(std::string(p.key) + std::string(StaticKey::StoryLevelStars) + std::to_string(p.mission)), 0)
            << "the stars are stored on every win";
    }
}

// A store edited by hand: LevelToPlay at the int's ends once overflowed in
// the unlock, the stars key and the next-mission step, and a win wrote stars
// for missions the story does not have.
TEST_F(LevelOutcomeTest, ATamperedLevelToPlayWritesNoProgressBeyondTheCatalog) {
    // The two ends of int overflow when 1 is added or taken away; -1 and 1000 are ordinary numbers
    // that match no mission.
    for (const int tampered : {INT_MAX, INT_MIN, -1, 1000}) {
        SCOPED_TRACE(tampered);
        store->deleteAll();
        store->setInt(StaticKey::VantorPrimaryWeapon, 6);
        store->setInt(StaticKey::VantorSecondaryWeapon, 8);
        choose(0, 1, 1);
        LevelSpec spec;
        spec.enemies = 1;
        load(spec);
        frame();
        controller().EndDrownShot();
        // As read from the store; set after the set-up, which needs a real level to place the player.
        controller().LevelToPlay = tampered;
        // Both copies are changed, the controller's field and the stored key, so the win and the
        // step to the next mission see the same number whichever they read.
        store->setInt(StaticKey::LevelToPlay, tampered);
        killAll();
        waitForEndScreen();
        EXPECT_TRUE(active("Hud/Complete"));
        EXPECT_FALSE(store->hasKey(StaticKey::storyLevelCompletedOf(0, 1))) << "nothing unlocked";
        // The stars key uses LevelToPlay - 1. A plain subtraction would overflow here in the test
        // itself for INT_MIN, whereas the wrapping one gives INT_MAX.
        EXPECT_FALSE(store->hasKey(StaticKey::storyLevelStarsOf(0, 1, wrappingDifference(tampered, 1))));
        EXPECT_GT(storedInt(StaticKey::Star), 0) << "the win still pays its stars";
        controller().NextLevel();
        EXPECT_EQ(storedInt(StaticKey::LevelToPlay), tampered) << "no next mission to step to";
        EXPECT_EQ(storedInt(StaticKey::lastMissionIndexOf(1)), 1);
    }
}

TEST_F(LevelOutcomeTest, StarsOfTheLatestWinReplaceBetterOnes) {
    LevelSpec spec;
    spec.enemies = 1;
    play(0, 1, 1, spec);
    setHitPoints(100.0f);
    controller().levelTime = 90.0f; // of 90: score 100
    killAll();
    waitForEndScreen();
    const std::string key = StaticKey::storyLevelStarsOf(0, 1, 1);
    EXPECT_EQ(storedInt(key), 3);

    play(0, 1, 1, spec);
    setHitPoints(10.0f);
    // 9 of 90 s is 10 percent and the hit points are 10, so the score is 10 and earns one star.
    // The mission's key then holds 1 although it held 3, while the overall total grows to 3 + 1 =
    // 4.
    controller().levelTime = 9.0f;
    killAll();
    waitForEndScreen();
    EXPECT_EQ(storedInt(key), 1);
    EXPECT_EQ(storedInt(StaticKey::Star), 4) << "each win adds its stars";
}

TEST(LevelStars, ScoreIsTheMeanOfHealthAndTimeLeftWithTheirBoundaries) {
    // Time left counts as a percentage of the limit: 60 of 120 s is 50, and with 100 hit points
    // the mean is 75. In the same way 40 and 25 give 32.5.
    EXPECT_FLOAT_EQ(rules::starScore(100.0f, 60.0f, 120.0f), 75.0f);
    EXPECT_FLOAT_EQ(rules::starScore(40.0f, 30.0f, 120.0f), 32.5f);
    EXPECT_NEAR(rules::starScore(83.6f, 47.3f, 120.0f), 61.51f, 0.01f);
    struct Case {
        float score;
        int stars;
    };
    // Both limits belong to the higher rating: 33.3 already earns two stars and 66.6 three.
    for (const Case& c : {Case{32.5f, 1}, Case{33.29f, 1}, Case{33.3f, 2}, Case{66.59f, 2}, Case{66.6f, 3}, Case{75.0f, 3}}) {
        EXPECT_EQ(rules::starsFor(c.score), c.stars) << c.score;
    }
}

TEST(LevelBonus, TimeAndHealthCountInWholeTensAndHeadShotsTenEach) {
    // Parts of ten are dropped, not rounded: 9.99 s pays nothing and 199.9 hit points pay 190, so
    // the total is 200 + 0 + 190.
    const rules::LevelBonus b = rules::levelBonus(200, 1, 9.99f, 199.9f, 0);
    EXPECT_EQ(b.timeBouns, 0);
    EXPECT_EQ(b.healthBouns, 190);
    EXPECT_EQ(b.headShotBouns, 0);
    EXPECT_EQ(b.totalBouns, 390);
    EXPECT_EQ(rules::levelBonus(0, 0, 125.0f, 5.0f, 7).totalBouns, 120 + 0 + 70);
}

TEST(LevelAccuracy, OneShotPerEnemyIsPerfectAndTheResultIsAveragedAndClamped) {
    struct Case {
        float previous, now, start;
        int enemies;
        float expected;
    };
    // The ideal is start less enemies, here 100 - 10 = 90 rounds left, so 45 left measures 50. A
    // previous value of 80 is averaged with that to 65, but a previous 0 means there is none yet,
    // or the first case would give 50 and not 100. 95 left would be above 100 percent and is held
    // at 100; -9 is held at 0.
    for (const Case& c : {Case{0, 90, 100, 10, 100}, Case{0, 45, 100, 10, 50}, Case{80, 45, 100, 10, 65},
                          Case{0, 95, 100, 10, 100}, Case{0, -9, 100, 10, 0}, Case{30, 0, 100, 10, 15}}) {
        const auto next = rules::updatedShotAccuracy(c.previous, c.now, c.start, c.enemies);
        ASSERT_TRUE(next.has_value());
        EXPECT_FLOAT_EQ(*next, c.expected) << c.previous << " " << c.now;
    }
    // With 10 rounds and 10 enemies the divisor is 0, so no value is returned and the caller has
    // nothing to store.
    EXPECT_FALSE(rules::updatedShotAccuracy(40, 5, 10, 10).has_value()) << "no measure when start equals enemies";
}

TEST_F(LevelOutcomeTest, ShotAccuracyMeasuresTheRoundsLeftOfTheWeaponsHandedOut) {
    LevelSpec spec;
    spec.enemies = 6;
    play(0, 0, 0, spec); // 30 + 6 and 12 + 8 rounds: 56 at the start, divisor 50
    ASSERT_FLOAT_EQ(controller().totalBullets, 56.0f);
    // The rounds are set by hand because killAll() reports kills without firing. 5 in one weapon
    // and 20 in the other make 25 of the ideal 50, and as the store holds no earlier accuracy the
    // result is 50 unaveraged.
    weapon(6)->ammo = 0;
    weapon(6)->bulletsLeft = 5;
    weapon(8)->ammo = 20; // 25 left: half the ideal
    weapon(8)->bulletsLeft = 0;
    killAll();
    waitForEndScreen();
    EXPECT_FLOAT_EQ(store->getFloat(StaticKey::ShotAccuracy), 50.0f);
}

TEST_F(LevelOutcomeTest, LossOpensTheFailScreenTwoSecondsLater) {
    play(0, 0, 0);
    // Called with all enemies still standing, so the win cannot be what opens a screen.
    controller().LevelFaild();
    seconds(1.75f);
    EXPECT_FALSE(active("Hud/Fail"));
    frame();
    EXPECT_TRUE(active("Hud/Fail"));
    EXPECT_FALSE(active("Hud/Complete"));
    EXPECT_FALSE(active("Hud/Controls"));
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
}

TEST_F(LevelOutcomeTest, TheFirstOutcomeStandsAndAWinIsPaidOnce) {
    LevelSpec spec;
    spec.enemies = 1;
    play(0, 0, 0, spec);
    killAll();
    // The win is already decided but its screen is still 2 s away; this is the time in which a
    // second outcome could take its place.
    controller().LevelFaild();                       // the player dies in the same moment
    controller().NPCDie("Chest", 1.0f, "Player");    // a late report
    waitForEndScreen();
    EXPECT_TRUE(active("Hud/Complete"));
    EXPECT_FALSE(active("Hud/Fail"));
    const int cash = storedInt(StaticKey::Cash);
    EXPECT_GT(cash, 0);
    // The complete screen stops game time, which would hide a second payment still waiting. Time
    // is set going again for 3 s, longer than the end wait, so such a payment would show in the
    // cash.
    world.setTimeScale(1.0f);
    seconds(3.0f);
    EXPECT_EQ(storedInt(StaticKey::Cash), cash);
    // The total equals the stars of this one mission, so they were added once.
    EXPECT_EQ(storedInt(StaticKey::Star), storedInt(StaticKey::storyLevelStarsOf(0, 0, 0)));
}

TEST_F(LevelOutcomeTest, NextLevelStoresTheNextMissionAndReloadsTheScene) {
    play(0, 0, 0);
    controller().NextLevel();
    EXPECT_TRUE(active("Hud/Loading"));
    EXPECT_EQ(text("Hud/Loading/Percent"), "0 %");
    EXPECT_EQ(ads()->interstitials, 1);
    // Mission indexes count from 0 and LevelToPlay from 1, so the step from mission 0 stores 1 and
    // 2. Both are written before the reload, which the new controller depends on when it reads
    // them.
    EXPECT_EQ(storedInt(StaticKey::lastMissionIndexOf(0)), 1);
    EXPECT_EQ(storedInt(StaticKey::LevelToPlay), 2);
    // Kept just to compare addresses; it must not be read through once the scene has changed.
    const GameController* before = &controller();
    for (int i = 0; i < 30 && &controller() == before; ++i) frame(); // a load spans some frames
    ASSERT_NE(&controller(), before) << "the level scene is loaded again";
    EXPECT_EQ(controller().LevelToPlay, 2);
    EXPECT_EQ(controller().lastMissionIndex, 1);
}

TEST_F(LevelOutcomeTest, NextLevelAfterTheLastLevelObjectReplaysIt) {
    LevelSpec spec;
    spec.levels = 3;
    // Mission 1 plays Level 2, the last of three level objects. The catalog does have a mission 2
    // in this story, so it is the number of level objects that stops the step here.
    play(0, 0, 1, spec);
    controller().NextLevel();
    EXPECT_EQ(storedInt(StaticKey::LevelToPlay), 2);
    EXPECT_EQ(storedInt(StaticKey::lastMissionIndexOf(0)), 1);
}

TEST_F(LevelOutcomeTest, RestartReloadsTheSameMission) {
    // Mission 2 makes LevelToPlay 3, which differs from the first mission's 1, so a restart that
    // fell back to the start would be noticed.
    play(0, 0, 2);
    controller().RestartLevel();
    EXPECT_EQ(ads()->interstitials, 1);
    const GameController* before = &controller();
    for (int i = 0; i < 30 && &controller() == before; ++i) frame(); // a load spans some frames
    EXPECT_EQ(controller().LevelToPlay, 3);
    EXPECT_EQ(world.activeSceneName(), "Level");
}

TEST_F(LevelOutcomeTest, GoToMenuAsksForAnInterstitialUnlessThePauseDid) {
    struct Case {
        bool paused;
        int interstitials;
    };
    // Both ways end at one request: the pause made its own and the menu adds none, or there was no
    // pause and the menu asks.
    for (const Case& c : {Case{true, 1}, Case{false, 1}}) {
        // Loading the level again brings a new Ads object, so the count starts from 0 for each
        // case.
        play(0, 0, 0);
        if (c.paused) controller().PauseGame(); // its own request
        controller().GoToMenu();
        EXPECT_EQ(ads()->interstitials, c.interstitials) << c.paused;
        // Checked before the menu is there: the pause had set the scale to 0, and leaving must set
        // time going again.
        EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
        for (int i = 0; i < 10 && world.activeSceneName() != "Menu"; ++i) frame();
        EXPECT_EQ(world.activeSceneName(), "Menu");
    }
}

TEST_F(LevelOutcomeTest, GoToMenuFromTheFailScreenAsksForAnInterstitial) {
    play(0, 0, 0);
    controller().PauseGame();
    // Resuming clears dontRunAd, so the earlier pause no longer stands in for the menu's request:
    // one from the pause and one from GoToMenu() make 2.
    controller().ResumeGame();
    controller().LevelFaild();
    waitForEndScreen();
    controller().GoToMenu();
    EXPECT_EQ(ads()->interstitials, 2);
}

} // namespace
} // namespace ridgeline::test
