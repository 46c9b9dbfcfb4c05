// Grenades: the throw's arc, the fuse, and damage by radius.
#include <algorithm>

#include <glm/geometric.hpp>

#include "KitFixture.h"
#include "platform/kits/shooter/Explosion.h"
#include "platform/kits/shooter/Grenade.h"

namespace rl::test {
namespace {

// Throws grenades through the player's controls and sets off blasts by calling explode, then
// checks the arc, the fuse, the damage and who is named as the killer. The throw tests press a key
// for one frame, find the new grenade among the world's roots, and time their checks by its own
// fuse and linger values. The blast tests use a 7 m radius and 160 damage and compare hit points
// with blastDamageAt, whose values the first test pins down.
class Grenades : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        loadLevel();
    }
    Grenade* thrownGrenade() const {
        // Returns the first match, or null once the grenade has been removed, so it suits tests
        // with one grenade in the air.
        for (GameObject* root : world.roots()) {
            if (root->name().starts_with("Grenade Body")) return root->getComponent<Grenade>();
        }
        return nullptr;
    }
};

TEST_F(Grenades, BlastDamageFallsToAQuarterAtTheEdge) {
    struct Case {
        float distance, want;
    };
    // Damage falls in a straight line from 160 to 40: at 3.5 m, half the radius, 160 - 120 * 0.5 =
    // 100. At 7 m it is still 40, and just beyond it drops to nothing.
    for (const Case c : {Case{0, 160}, Case{3.5f, 100}, Case{7, 40}, Case{7.01f, 0}, Case{20, 0}}) {
        EXPECT_NEAR(blastDamageAt(c.distance, 7.0f, 160.0f), c.want, 1e-3f) << c.distance;
    }
}

TEST_F(Grenades, AThrowFliesAnArcAndExplodesWhenTheFuseRunsOut) {
    Weapon& grenade = arm(slot::Grenade, 3);
    look().Turn(0.0f, 15.0f);
    const glm::vec3 hand = set().aimOrigin();
    world.input().pressKey("mouse0");
    frames(1);
    world.input().releaseKey("mouse0");
    EXPECT_EQ(grenade.ammo, 2);
    Grenade* g = thrownGrenade();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gameObject().layer(), 14) << "aim rays and blasts pass over grenades";

    float apex = -1.0f;
    float apexZ = 0.0f;
    float landedZ = -1.0f;
    const float fuse = g->fuseSeconds;
    // Samples the flight at 60 frames a second and stops 0.2 s short of the fuse, so the grenade
    // is still whole at each reading.
    for (int frame = 0; frame < static_cast<int>((fuse - 0.2f) * 60); ++frame) {
        frames(1);
        const glm::vec3 p = g->gameObject().position();
        if (p.y > apex) {
            apex = p.y;
            apexZ = p.z;
        }
        // A negative landedZ means "not down yet". Only the first frame below 0.2 m is kept, so
        // later bounces or rolling don't change it.
        if (landedZ < 0.0f && p.y < 0.2f) landedZ = p.z;
    }
    EXPECT_GT(apex, hand.y + 0.5f) << "it rises";
    EXPECT_GT(apexZ, hand.z + 2.0f) << "the top of the arc is out ahead";
    EXPECT_GT(landedZ, apexZ) << "and it comes down further on";
    EXPECT_FALSE(g->exploded()) << "not before the fuse";
    // Carries the time from 0.2 s before the end of the fuse to 0.2 s past it.
    seconds(0.4f);
    EXPECT_TRUE(g->exploded());
    EXPECT_TRUE(g->blastEffect->activeSelf()) << "the blast shows";
    seconds(g->lingerSeconds + 0.2f);
    EXPECT_EQ(thrownGrenade(), nullptr) << "the grenade is gone after its smoke";
}

// A grenade the player throws is his: its kills are reported with him as
// the killer (an "Explosion", 0 m, as any blast).
TEST_F(Grenades, ThePlayersGrenadeKillNamesThePlayer) {
    ShooterNpc& npc = dummy("Grunt", {0, 0, 40});
    arm(slot::Grenade, 3);
    look().Turn(0.0f, 15.0f);
    world.input().pressKey("mouse0");
    frames(1);
    world.input().releaseKey("mouse0");
    Grenade* g = thrownGrenade();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->thrower, std::optional<std::string>("Player"));
    // He stands where it comes to rest.
    seconds(g->fuseSeconds - 0.3f);
    // Multiplying by (1, 0, 1) drops the height, so he stands on the ground one metre to the side
    // of the grenade. He is moved only now, 0.3 s before the blast, and so can't get in the way of
    // the throw.
    npc.gameObject().setPosition(g->gameObject().position() * glm::vec3(1, 0, 1) + glm::vec3(1, 0, 0));
    seconds(0.5f);
    ASSERT_TRUE(g->exploded());
    EXPECT_FALSE(npc.alive);
    ASSERT_EQ(level().deaths.size(), 1u);
    EXPECT_EQ(level().deaths[0].hitBody, "Explosion");
    EXPECT_FLOAT_EQ(level().deaths[0].distance, 0.0f);
    EXPECT_EQ(level().deaths[0].killBy, std::optional<std::string>("Player"));
}

TEST_F(Grenades, TheBlastHurtsByDistanceAndOnlyInsideItsRadius) {
    ShooterNpc& close = dummy("Close", {2, 0, 30});
    ShooterNpc& edge = dummy("Edge", {0, 0, 35});
    ShooterNpc& far = dummy("Far", {0, 0, 40});
    frames(1);
    // At the height of the dummies' nearest part, so the distances are level ones: 2 m, 5 m and 10
    // m, the last outside the radius.
    const glm::vec3 centre{0, 1.15f, 30};
    const BlastResult r = explode(centre, 7.0f, 160.0f);
    EXPECT_FALSE(close.alive) << "2 m from the blast";
    EXPECT_TRUE(edge.alive);
    // At 5 m: 160 - 120 * 5 / 7 = 74.3, which leaves about 25.7. At 2 m it is 125.7, more than the
    // 100 points the close one has.
    EXPECT_NEAR(edge.hitPoints, 100.0f - blastDamageAt(5.0f, 7.0f, 160.0f), 1e-3f) << "its nearest part, 5 m away";
    EXPECT_FLOAT_EQ(far.hitPoints, 100.0f);
    EXPECT_EQ(r.charactersHurt, 2);
    EXPECT_FALSE(r.playerHurt) << "the player stands 30 m away";
    ASSERT_EQ(level().deaths.size(), 1u);
    EXPECT_EQ(level().deaths[0].hitBody, "Explosion");
}

TEST_F(Grenades, ACharacterIsHurtOnceHoweverManyPartsTheBlastReaches) {
    // With 1000 points he survives, so damage counted once per part would show in what is left.
    ShooterNpc& npc = dummy("Grunt", {0, 0, 20}, 1000.0f);
    frames(1);
    explode({0, 0, 20}, 7.0f, 160.0f);
    // The blast is at his feet and the nearest part 1.15 m up: about 140.3 damage, once.
    EXPECT_NEAR(npc.hitPoints, 1000.0f - blastDamageAt(1.15f, 7.0f, 160.0f), 1e-2f) << "by its nearest part only";
}

TEST_F(Grenades, ThePlayersOwnGrenadeHurtsHimByHalf) {
    frames(1);
    const glm::vec3 feet = body().position();
    explode(feet + glm::vec3(0, 0, 2), 7.0f, 160.0f);
    // The distance to the player is taken from a point 0.8 m below his eye, not from his feet.
    const float d = glm::distance(set().aimOrigin() - glm::vec3(0, 0.8f, 0), feet + glm::vec3(0, 0, 2));
    EXPECT_NEAR(player().hitPoints, 200.0f - 0.5f * blastDamageAt(d, 7.0f, 160.0f), 1e-2f);
}

TEST_F(Grenades, TheGrenadeKeyThrowsWithoutPuttingTheGunAway) {
    Weapon& rifle = arm(slot::ServiceRifle, 30);
    Weapon& grenade = weapon(slot::Grenade);
    // Owned and loaded but not selected: the key must throw from a weapon that is not in hand.
    grenade.haveWeapon = true;
    grenade.ammo = 2;
    world.input().pressKey("g");
    frames(1);
    world.input().releaseKey("g");
    EXPECT_EQ(grenade.ammo, 1);
    EXPECT_NE(thrownGrenade(), nullptr);
    EXPECT_EQ(set().currentWeapon, slot::ServiceRifle);
    // The rifle's object stays active and the grenade's stays inactive, so no switch happens
    // behind the scenes.
    EXPECT_TRUE(rifle.gameObject().activeSelf());
    EXPECT_FALSE(grenade.gameObject().activeSelf());
}

TEST_F(Grenades, AfterTheLastGrenadeAGunComesUp) {
    // Owned beforehand, so there is a gun to come up when the grenades are gone.
    weapon(slot::ServiceRifle).haveWeapon = true;
    Weapon& grenade = arm(slot::Grenade, 1);
    world.input().pressKey("mouse0");
    frames(1);
    world.input().releaseKey("mouse0");
    EXPECT_EQ(grenade.ammo, 0);
    EXPECT_EQ(set().currentWeapon, slot::Grenade) << "the throw plays out first";
    // The switch waits for the grenade's fire interval to run out; the 0.1 s is margin.
    seconds(grenade.fireInterval + 0.1f);
    EXPECT_EQ(set().currentWeapon, slot::ServiceRifle);
}

} // namespace
} // namespace rl::test
