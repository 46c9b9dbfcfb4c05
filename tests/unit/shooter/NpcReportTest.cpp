// The shooter kit's own characters: body-part damage and the one death
// report each, for rounds and for blasts.
#include <glm/geometric.hpp>

#include "KitFixture.h"
#include "platform/kits/shooter/Explosion.h"

namespace rl::test {
namespace {

// Kills kit characters with fired rounds and with explode, then reads what the recording
// GameController was told. Every test starts from a freshly loaded level, so the list of deaths
// begins empty and its size is the number of reports the test caused. Shots go through the real
// path of look, mouse button and frames, so a weapon must be armed before shootAt is called.
class NpcReports : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        loadLevel();
    }
    // A round from the player's weapon at a part of the character.
    void shootAt(const glm::vec3& point, int pulls = 1) {
        for (int i = 0; i < pulls; ++i) {
            // Aims afresh for each pull, so the kick of the last shot does not carry over. The
            // button is down for one frame, and the 1.3 s after it let the round land before
            // anything is checked.
            look().LookAt(point);
            world.input().pressKey("mouse0");
            frames(1);
            world.input().releaseKey("mouse0");
            seconds(1.3f);
        }
    }
};

TEST_F(NpcReports, ComesAliveWhenCreated) {
    GameObject& holder = world.createObject("Holder");
    // The holder is switched off before the component is added; otherwise the character would come
    // alive at once and the first two checks would fail.
    holder.setActive(false);
    ShooterNpc& npc = world.createObject("Sleeper", &holder).addComponent<ShooterNpc>();
    EXPECT_FALSE(npc.alive) << "not alive before it comes to life";
    EXPECT_TRUE(livingEnemies(world).empty());
    holder.setActive(true);
    EXPECT_TRUE(npc.alive);
    EXPECT_EQ(livingEnemies(world).size(), 1u);
}

TEST_F(NpcReports, AHeadShotKillReportsThePartTheDistanceAndThePlayer) {
    ShooterNpc& npc = dummy("Sentry", {0, 0, 40});
    const Weapon& sniper = arm(slot::SniperRifle, 10);
    world.input().pressKey("mouse1"); // through the scope
    frames(1);
    const float toHead = glm::distance(set().aimOrigin(), npc.headPoint()); // before it falls
    shootAt(npc.headPoint());
    world.input().releaseKey("mouse1");
    EXPECT_FALSE(npc.alive);
    ASSERT_EQ(level().deaths.size(), 1u);
    const DeathReport& r = level().deaths[0];
    EXPECT_EQ(r.hitBody, "Head");
    EXPECT_EQ(r.killBy, std::optional<std::string>("Player"));
    // The head box is 0.25 m deep: the round stops at its front face.
    EXPECT_NEAR(r.distance, toHead - 0.125f, 0.05f)
        << "the distance the round flew, from the eye to the head";
    EXPECT_GT(sniper.profile.muzzleVelocity, 0.0f) << "a flying round";
}

TEST_F(NpcReports, DamageAddsUpByPartAndTheDeadReportNoMore) {
    ShooterNpc& npc = dummy("Grunt", {0, 0, 4});
    const Weapon& pistol = arm(slot::ServicePistol, 30);
    const glm::vec3 torso = npc.gameObject().position() + glm::vec3(0, 1.15f, 0);
    shootAt(torso, 3);
    // The torso has no entry in partMultipliers, so each round takes the plain damage: 100 - 3 x
    // 25 leaves 25.
    EXPECT_FLOAT_EQ(npc.hitPoints, 100.0f - 3 * pistol.damage);
    EXPECT_TRUE(level().deaths.empty());
    shootAt(torso);
    ASSERT_FALSE(npc.alive) << "100 - 4 x 25 = 0 is dead";
    // Two more rounds and a blast of 500 at the same character must leave the first report as the
    // only one, still naming the torso.
    shootAt(npc.headPoint(), 2);
    explode(npc.gameObject().position(), 5.0f, 500.0f);
    ASSERT_EQ(level().deaths.size(), 1u) << "exactly one report per death";
    EXPECT_EQ(level().deaths[0].hitBody, "Torso");
}

TEST_F(NpcReports, ABlastKillReportsExplosionWithoutAKiller) {
    ShooterNpc& npc = dummy("Grunt", {10, 0, 10});
    // The character is about 14.1 m from the player at the origin, so a 6 m blast reaches the one
    // and not the other.
    explode(npc.gameObject().position() + glm::vec3(0, 0.5f, 0), 6.0f, 200.0f);
    EXPECT_FALSE(npc.alive);
    ASSERT_EQ(level().deaths.size(), 1u);
    EXPECT_EQ(level().deaths[0].hitBody, "Explosion");
    EXPECT_FLOAT_EQ(level().deaths[0].distance, 0.0f);
    // No value here means the overload without a killer was called, which differs from a killer
    // with an empty name.
    EXPECT_EQ(level().deaths[0].killBy, std::nullopt);
}

} // namespace
} // namespace rl::test
