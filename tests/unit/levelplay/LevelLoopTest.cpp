// The running level: heads-up texts, the mission clock, pause and resume,
// auto-fire and the rewarded-pack buttons.
#include "LevelFixture.h"
#include "levelplay/LevelRules.h"
#include "platform/ui/Image.h"
#include "progress/StaticKey.h"

#include <climits>
#include <cmath>
#include <limits>

#include "platform/kits/shooter/Weapon.h"

namespace ridgeline::test {
namespace {

// Starts its tests one frame into the level, so 0.25 s is already off the clock when play()
// returns. The cut shot is not ended here; a test that needs the controls in play calls
// EndDrownShot() itself.
class LevelLoopTest : public LevelTest {
protected:
    // Campaign, mission 0, primary slot 6 and secondary slot 8, past the first frame.
    void play(const LevelSpec& spec = {}) {
        // The choices go into the store ahead of load(), as a value written later would miss the
        // set-up.
        store->setInt(StaticKey::VantorPrimaryWeapon, 6);
        store->setInt(StaticKey::VantorSecondaryWeapon, 8);
        choose(0, 0, 0);
        load(spec);
        frame();
    }
    // Writes the index alone; texts and buttons follow on the next frame, so a frame() has to come
    // before they are checked.
    void hold(int slot) const { rig().weaponSet()->currentWeapon = slot; }
    void setHitPoints(float hp) const { rig().player()->hitPoints = hp; }
};

TEST(LevelClock, MinutesAndSecondsAsThePlayerSeesThem) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are rounded to the nearest whole number with halves going to the even one: 90.5
    // reads 01:30 but 91.5 reads 01:32. Rounding comes before the split into minutes, so 59.6
    // gives 01:00 and not 00:60. Minutes have at least two digits and no upper limit, as 6000 s
    // shows.
    for (const Case& c : {Case{125.4f, "02:05"}, Case{59.6f, "01:00"}, Case{0.3f, "00:00"}, Case{90.5f, "01:30"},
                          Case{91.5f, "01:32"}, Case{600.0f, "10:00"}, Case{6000.0f, "100:00"}, Case{61.0f, "01:01"}}) {
        EXPECT_EQ(rules::clockText(rules::clockReading(c.seconds)), c.text) << c.seconds;
    }
}

// Numbers no normal play produces (a console edit, a store edited by hand)
// once overflowed the clock, the bonus sums and the rounds held.
TEST(LevelRules, ValuesFarOutOfRangeStayDefined) {
    // A finite value too large for an int stops at the int's end, while infinity gives 0, as NaN
    // does in wholeNumber().
    EXPECT_EQ(rules::clockReading(3.0e38f).minutes, INT_MAX);
    EXPECT_EQ(rules::clockReading(-3.0e38f).minutes, INT_MIN);
    EXPECT_EQ(rules::clockReading(std::numeric_limits<float>::infinity()).minutes, 0);
    const rules::LevelBonus b = rules::levelBonus(INT_MAX, 0, 3.0e38f, 3.0e38f, INT_MAX);
    EXPECT_EQ(b.timeBouns, INT_MAX);
    // The head shot sum wraps instead of stopping at the end: INT_MAX times 10 is 5 times 2^32
    // less 10, which leaves -10. The product is taken in unsigned because signed overflow is
    // undefined in C++.
    EXPECT_EQ(b.headShotBouns, static_cast<int>(static_cast<unsigned>(INT_MAX) * 10u));
    EXPECT_EQ(rules::wholeNumber(std::nan("")), 0);
    rl::Weapon weapon;
    weapon.ammo = INT_MIN;
    weapon.bulletsLeft = -1;
    // INT_MIN plus -1 wraps round to INT_MAX.
    EXPECT_EQ(ShooterRig::roundsHeld(&weapon), INT_MAX) << "wraps like the wallet";
    weapon.ammo = 30;
    weapon.bulletsLeft = 7;
    EXPECT_EQ(ShooterRig::roundsHeld(&weapon), 37);
}

TEST_F(LevelLoopTest, TimerShowsTheTimeLeftAndEndsTheMissionOnlyAtZero) {
    play();
    GameController& gc = controller();
    // The timer is called by hand with no frame in between, so the clock sees exactly this value.
    // 0.3 s rounds to 00:00 on the screen, yet the mission goes on, because its end depends on the
    // time itself and not on the text.
    gc.levelTime = 0.3f;
    gc.UpdateLevelTimer(gc.levelTime);
    EXPECT_EQ(text("Hud/Controls/Clock"), "00:00");
    EXPECT_TRUE(gc.runUpdate) << "0.3 s left is not yet time out";

    gc.levelTime = -0.01f;
    gc.UpdateLevelTimer(gc.levelTime);
    EXPECT_EQ(text("Hud/Controls/Clock"), "00:00");
    EXPECT_FALSE(gc.runUpdate);
    // Eight frames of 0.25 s, the wait between the outcome and its screen.
    seconds(2.0f);
    EXPECT_TRUE(active("Hud/Fail")) << "time out is a loss";
}

TEST_F(LevelLoopTest, ClockCountsDownOnGameTimeAndStandsStillWhilePaused) {
    play();
    GameController& gc = controller();
    frames(4);
    // Five steps, not four, because play() ran one: 120 - 1.25 = 118.75 s, which rounds to 119 and
    // reads 01:59.
    EXPECT_FLOAT_EQ(gc.levelTime, FixtureMission::time - 5 * kStep);
    EXPECT_EQ(text("Hud/Controls/Clock"), "01:59");
    gc.PauseGame();
    frames(8);
    EXPECT_FLOAT_EQ(gc.levelTime, FixtureMission::time - 5 * kStep);
    gc.ResumeGame();
    frame();
    EXPECT_FLOAT_EQ(gc.levelTime, FixtureMission::time - 6 * kStep);
}

TEST_F(LevelLoopTest, CountersObjectiveAndHealthBarInTheirExactFormats) {
    play();
    GameController& gc = controller();
    // These values are set by hand between frames and the next frame() turns them into text. The
    // first number of the gun counter is ammo, the second bulletsLeft. The objective is compared
    // letter for letter, its spelling included, and has to be the same in all three places.
    gc.TotalEnemyCount = 3;
    weapon(10)->ammo = 2;
    weapon(6)->ammo = 27;
    weapon(6)->bulletsLeft = 4;
    hold(6);
    setHitPoints(150.0f);
    frame();
    EXPECT_EQ(text("Hud/Controls/EnemyCount"), "3 / 5");
    const std::string objective = "Dunes : Kill 3 More Enemey To Complete Level.";
    EXPECT_EQ(text("Hud/Controls/Objective"), objective);
    EXPECT_EQ(text("Hud/CutShot/Objective"), objective);
    EXPECT_EQ(text("Hud/Pause/Objective"), objective);
    EXPECT_EQ(text("Hud/Controls/GrenadeCount"), "2");
    EXPECT_EQ(text("Hud/Controls/GunAmmo"), "27 / 4");
    EXPECT_FLOAT_EQ(object("PlayerHealth/Health")->getComponent<rl::ui::Image>()->fillAmount, 0.75f);

    // With the grenade in hand the gun counter keeps its text; the grenade counter does not.
    hold(10);
    // Both weapons change, so a gun counter that was still being refreshed would read "5 / 4"
    // here.
    weapon(10)->ammo = 1;
    weapon(6)->ammo = 5;
    frame();
    EXPECT_EQ(text("Hud/Controls/GunAmmo"), "27 / 4");
    EXPECT_EQ(text("Hud/Controls/GrenadeCount"), "1");
}

TEST_F(LevelLoopTest, PackButtonsAreOfferedBelowTheirThresholds) {
    play();
    hold(6);
    struct Case {
        float hp;
        int ammo, magazine;
        bool health, ammoPack;
    };
    // The health pack is offered below 50 hit points, the ammo pack when ammo and magazine
    // together are below 10: 4 + 5 = 9 offers it, 5 + 5 and 0 + 10 do not. The cases follow one
    // another in one level, so they also check that a button is taken away again.
    for (const Case& c : {Case{49.9f, 4, 5, true, true}, Case{50.0f, 5, 5, false, false}, Case{10.0f, 0, 10, true, false},
                          Case{200.0f, 9, 0, false, true}}) {
        setHitPoints(c.hp);
        weapon(6)->ammo = c.ammo;
        weapon(6)->bulletsLeft = c.magazine;
        frame();
        EXPECT_EQ(active("Hud/Controls/HealthPack"), c.health) << c.hp;
        EXPECT_EQ(active("Hud/Controls/AmmoPack"), c.ammoPack) << c.ammo << "+" << c.magazine;
    }
}

TEST_F(LevelLoopTest, AfterAnOutcomeTheCountersStayLiveButClockAndPacksStop) {
    play();
    hold(6);
    setHitPoints(20.0f);
    frame();
    ASSERT_TRUE(active("Hud/Controls/HealthPack"));
    const std::string clock = text("Hud/Controls/Clock");
    controller().LevelFaild();
    // At 180 hit points a running level would take the health pack away, so the button still being
    // there shows that the pack check has stopped.
    setHitPoints(180.0f);
    controller().TotalEnemyCount = 2;
    const float left = controller().levelTime;
    // One second, short of the two after which the fail screen opens, so the level is caught
    // between outcome and screen.
    frames(4);
    EXPECT_TRUE(active("Hud/Controls/HealthPack")) << "the pack keeps its state";
    EXPECT_EQ(text("Hud/Controls/Clock"), clock);
    EXPECT_FLOAT_EQ(controller().levelTime, left);
    EXPECT_EQ(text("Hud/Controls/EnemyCount"), "2 / 5");
}

TEST_F(LevelLoopTest, PauseFreezesTimeHidesControlsAndOverlaysAndResumeBringsThemBack) {
    play();
    // No drone clip runs in this scene to end the cut shot, so the test does it.
    controller().EndDrownShot();
    GameController& gc = controller();
    // The pain overlay starts inactive; it is switched on so that pausing has something to hide
    // and resuming something to leave off.
    object("Player/FPS Player/PainFade")->setActive(true);
    gc.PauseGame();
    EXPECT_TRUE(gc.dontRunAd);
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    EXPECT_FALSE(active("Hud/Controls"));
    EXPECT_TRUE(active("Hud/Pause"));
    for (const char* overlay : {"PainFade", "KitCrosshair", "HitMarker"}) {
        EXPECT_FALSE(active(std::string("Player/FPS Player/") + overlay)) << overlay;
    }
    EXPECT_EQ(ads()->interstitials, 1);

    gc.ResumeGame();
    EXPECT_FALSE(gc.dontRunAd);
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    EXPECT_TRUE(active("Hud/Controls"));
    EXPECT_FALSE(active("Hud/Pause"));
    EXPECT_TRUE(active("Player/FPS Player/KitCrosshair"));
    EXPECT_TRUE(active("Player/FPS Player/HitMarker"));
    EXPECT_FALSE(active("Player/FPS Player/PainFade")) << "the pain overlay stays off";
    EXPECT_EQ(ads()->interstitials, 1);
}

TEST_F(LevelLoopTest, AutoFireFollowsItsSettingAndTogglingTwiceRestoresIt) {
    play();
    GameController& gc = controller();
    EXPECT_FALSE(rig().player()->autoFire);
    // The button shown is the one for the change on offer: AutoFireOn while the setting is off,
    // AutoFireOff while it is on.
    EXPECT_TRUE(active("Hud/Controls/AutoFireOn"));
    EXPECT_FALSE(active("Hud/Controls/AutoFireOff"));
    ASSERT_FALSE(store->hasKey(StaticKey::AutoFireOnOff));

    gc.AutoFireValueChange();
    EXPECT_EQ(storedInt(StaticKey::AutoFireOnOff), 1);
    EXPECT_TRUE(rig().player()->autoFire);
    EXPECT_FALSE(active("Hud/Controls/AutoFireOn"));
    EXPECT_TRUE(active("Hud/Controls/AutoFireOff"));

    gc.AutoFireValueChange();
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(storedInt(StaticKey::AutoFireOnOff, -1), 0);
    EXPECT_FALSE(rig().player()->autoFire);

    // A stored setting of any non-zero value applies on the first frame.
    store->setInt(StaticKey::AutoFireOnOff, 7);
    // gc belongs to the first scene, so after this second load the checks go through rig() and
    // active(), which look the objects up afresh.
    choose(2, 0, 0);
    load();
    frame();
    EXPECT_TRUE(rig().player()->autoFire);
    EXPECT_TRUE(active("Hud/Controls/AutoFireOff"));
}

TEST_F(LevelLoopTest, PackButtonsAskForTheirRewardedVideos) {
    play();
    controller().HealthPackAds();
    controller().AmmoPackAds();
    // Request 1 is for health and 2 for ammo, in the order of the calls.
    EXPECT_EQ(ads()->rewarded, (std::vector<int>{1, 2}));
}

TEST_F(LevelLoopTest, WithoutAnAdFacadeRequestsDoNothing) {
    LevelSpec spec;
    spec.withAds = false;
    play(spec);
    controller().HealthPackAds();
    controller().PauseGame();
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    controller().GoToMenu();
    // The limit of ten frames makes a menu that never comes fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 10 && world.activeSceneName() != "Menu"; ++i) frame();
    EXPECT_EQ(world.activeSceneName(), "Menu");
}

} // namespace
} // namespace ridgeline::test
