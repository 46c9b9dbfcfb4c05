// The console's aim, fire, enemies and bot.clear over the kit's own characters.
#include <glm/geometric.hpp>

#include "KitFixture.h"

namespace rl::test {
namespace {

// Runs console lines against a freshly loaded level and judges them by what changes: rounds left,
// hit points, where the view points, the death reports and the reply text. The dummies, blocks and
// armed weapons come from the kit fixture, so a test sets its scene first and gives its commands
// afterwards. Lines meant to be refused go through fails(), which returns the reason for the test
// to search.
class ShooterCommands : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        loadLevel();
    }
    // EXPECT rather than ASSERT, because a method that returns a value can't leave through ASSERT.
    // The text comes back even when the line wrongly succeeds.
    std::string fails(const std::string& line) {
        const LineResult r = console.runLine(line, "test");
        EXPECT_FALSE(r.ok) << line << " -> " << r.text;
        return r.text;
    }
    // Where the view points: a unit vector.
    glm::vec3 view() const { return set().aimDirection(); }
};

TEST_F(ShooterCommands, AimTurnsTheViewAndFireShootsThere) {
    ShooterNpc& npc = dummy("Sentry", {8, 0, 6});
    Weapon& pistol = arm(slot::ServicePistol, 30);
    out("aim Sentry/Torso");
    const glm::vec3 want = glm::normalize(npc.gameObject().findChild("Torso")->position() - set().aimOrigin());
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.9999
    // allows about 0.8 degrees.
    EXPECT_GT(glm::dot(view(), want), 0.9999f);
    out("fire");
    EXPECT_EQ(pistol.bulletsLeft, 14);
    EXPECT_FLOAT_EQ(npc.hitPoints, 100.0f - pistol.damage);
    out("fire 0");
    EXPECT_EQ(pistol.bulletsLeft, 14) << "no frames, no trigger";
}

TEST_F(ShooterCommands, AimEnemyPicksTheNearestHeadInSight) {
    // The position is the centre and the second triple the full size: this wall covers x from -2
    // to 2 and z from 4.75 to 5.25, across the line to Hidden.
    block("Wall", {0, 1.5f, 5}, {4, 3, 0.5f});
    dummy("Hidden", {0, 0, 10});              // nearest, behind the wall
    ShooterNpc& open = dummy("Open", {-9, 0, 9});
    dummy("Farther", {12, 0, 14});
    frames(1);
    out("aim enemy");
    EXPECT_GT(glm::dot(view(), glm::normalize(open.headPoint() - set().aimOrigin())), 0.9999f);
    // The count takes in the one behind the wall; only aiming asks for sight.
    EXPECT_EQ(out("enemies"), "3");
    open.alive = false;
    EXPECT_EQ(out("enemies"), "2");
}

TEST_F(ShooterCommands, AimEnemyFailsWithNobodyInSight) {
    EXPECT_NE(fails("aim enemy").find("no living enemy"), std::string::npos);
    block("Wall", {0, 1.5f, 5}, {4, 3, 0.5f});
    dummy("Hidden", {0, 0, 10});
    frames(1);
    // Now someone lives, so the refusal has to be the one about sight.
    EXPECT_NE(fails("aim enemy").find("in sight"), std::string::npos);
}

TEST_F(ShooterCommands, BotClearFightsItsWayThroughALevel) {
    weapon(slot::ServiceRifle).haveWeapon = true;
    weapon(slot::ServiceRifle).ammo = 90;
    weapon(slot::ServicePistol).haveWeapon = true;
    weapon(slot::ServicePistol).ammo = 30;
    set().SelectWeapon(slot::ServiceRifle);
    // Ten metres wide, so Behind can't be shot from the start; Left and Back stand clear of the
    // wall.
    block("Wall", {0, 1.5f, 12}, {10, 3, 0.6f});
    dummy("Behind", {0, 0, 20});
    dummy("Left", {-14, 0, 8});
    dummy("Back", {4, 0, -25});
    frames(1);
    out("bot.clear within 60");
    EXPECT_EQ(out("enemies"), "0");
    EXPECT_EQ(level().deaths.size(), 3u);
    // An empty killBy simply compares unequal here, so a death without a killer fails the check
    // instead of throwing.
    for (const DeathReport& r : level().deaths) EXPECT_EQ(r.killBy, std::optional<std::string>("Player"));
    EXPECT_FALSE(world.input().keyHeld("w")) << "the bot lets go of its keys";
    EXPECT_FALSE(world.input().keyHeld("mouse0"));
}

TEST_F(ShooterCommands, BotClearGivesUpAfterItsTime) {
    arm(slot::ServicePistol, 30);
    // With 100000 hit points the dummy outlasts any two seconds of pistol fire.
    dummy("Distant", {0, 0, 150}, 100000.0f);
    frames(1);
    const std::string why = fails("bot.clear within 2");
    EXPECT_NE(why.find("1 enemies left after 2 s"), std::string::npos) << why;
    EXPECT_NE(fails("bot.clear sometime 5").find("usage"), std::string::npos);
}

TEST_F(ShooterCommands, CommandsNeedAPlayer) {
    destroy(*world.find("Players"));
    frames(1);
    for (const char* line : {"aim enemy", "fire", "bot.clear within 1"}) {
        EXPECT_NE(fails(line).find("no player"), std::string::npos) << line;
    }
    // Counting needs no player: it answers 0 where the other commands fail.
    EXPECT_EQ(out("enemies"), "0");
}

} // namespace
} // namespace rl::test
