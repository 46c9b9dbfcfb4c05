// Hit points, healing, the pain fade and the player's death report.
#include "KitFixture.h"

#include "platform/ui/Image.h"

namespace rl::test {
namespace {

// Drives the player's hit points directly through ApplyDamage and HealPlayer, then runs frames to
// see what follows over time: slow healing, the fading tint and the death effect with its report.
// Durations are read from the player's own fields, so the tests follow the prefab's timing. Checks
// made before any frame runs show what happens at once, and those after seconds() show what needs
// the clock.
class PlayerHealth : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        loadLevel();
    }
};

TEST_F(PlayerHealth, StartsFullFromThePrefab) {
    EXPECT_FLOAT_EQ(player().hitPoints, 200.0f);
    EXPECT_FLOAT_EQ(player().maximumHitPoints, 200.0f);
    EXPECT_FALSE(player().autoFire);
    ASSERT_NE(player().painFade.get(), nullptr);
    ASSERT_NE(player().crosshair.get(), nullptr);
    ASSERT_NE(player().hitMarker.get(), nullptr);
    EXPECT_FALSE(player().painFade->activeSelf()) << "nothing hurts yet";
}

TEST_F(PlayerHealth, HealingAtOnceStopsAtTheMaximum) {
    struct Case {
        float before, heal, after;
    };
    // The sums past the top are cut to the maximum: 120 + 300 = 420 and 199.5 + 1 = 200.5 both end
    // at 200.
    for (const Case c : {Case{120, 50, 170}, Case{120, 300, 200}, Case{199.5f, 1, 200}}) {
        player().hitPoints = c.before;
        player().HealPlayer(c.heal, false);
        EXPECT_FLOAT_EQ(player().hitPoints, c.after) << c.before << " + " << c.heal;
    }
}

TEST_F(PlayerHealth, FoodAndDrinkHealOverTime) {
    player().hitPoints = 100.0f;
    player().HealPlayer(40.0f, true);
    EXPECT_FLOAT_EQ(player().hitPoints, 100.0f) << "nothing at once";
    // Half the time gives half the amount, 100 + 20; the tolerance of 1 allows for whole frames.
    seconds(player().foodHealSeconds / 2);
    EXPECT_NEAR(player().hitPoints, 120.0f, 1.0f);
    // Runs half a duration past the end, so healing that did not stop at 140 would show.
    seconds(player().foodHealSeconds);
    EXPECT_NEAR(player().hitPoints, 140.0f, 1e-3f) << "the whole amount, then no more";
}

TEST_F(PlayerHealth, PainFlashesAndFadesAway) {
    player().ApplyDamage(20.0f);
    EXPECT_FLOAT_EQ(player().hitPoints, 180.0f);
    GameObject& fade = *player().painFade;
    ASSERT_TRUE(fade.activeSelf());
    EXPECT_GT(fade.getComponent<ui::Image>()->color.a, 0.3f);
    seconds(player().painFadeSeconds + 0.2f);
    EXPECT_FALSE(fade.activeSelf()) << "gone once faded";
}

TEST_F(PlayerHealth, DeathPutsTheWeaponsDownThenReportsOnce) {
    arm(slot::ServiceRifle, 60);
    player().ApplyDamage(150.0f);
    // The first hit leaves 200 - 150 = 50 and the second takes more than that, so hit points must
    // stop at 0 and not show -10.
    player().ApplyDamage(60.0f);
    EXPECT_TRUE(player().isDead());
    EXPECT_FLOAT_EQ(player().hitPoints, 0.0f);
    EXPECT_FALSE(weapon(slot::ServiceRifle).gameObject().activeSelf()) << "weapons go down";
    EXPECT_EQ(level().levelFaild, 0) << "the death effect plays first";

    seconds(player().deathEffectSeconds + 0.1f);
    EXPECT_EQ(level().levelFaild, 1);
    EXPECT_LT(camera().gameObject().position().y, 1.0f) << "the view sank";

    // Neither a further hit nor a heal may restart anything; the two seconds give a second report
    // time to appear.
    player().ApplyDamage(50.0f);
    player().HealPlayer(100.0f, false);
    seconds(2.0f);
    EXPECT_EQ(level().levelFaild, 1) << "one report";
    EXPECT_FLOAT_EQ(player().hitPoints, 0.0f) << "no healing the dead";
}

TEST_F(PlayerHealth, WalksWithTheKeysAndCollides) {
    block("Wall", {0, 1, 3}, {10, 2, 0.4f});
    world.input().pressKey("w");
    seconds(2.0f);
    world.input().releaseKey("w");
    const glm::vec3 p = body().position();
    EXPECT_GT(p.z, 2.0f) << "walked forward";
    // The wall's near face is at 3 - 0.2 = 2.8. The body's centre stays 0.35 short of it, at 2.45,
    // and 0.05 of slack makes the limit 2.5.
    EXPECT_LT(p.z, 3.0f - 0.2f - 0.35f + 0.05f) << "stopped at the wall";
    EXPECT_NEAR(p.y, 0.0f, 0.05f) << "on the ground";
}

} // namespace
} // namespace rl::test
