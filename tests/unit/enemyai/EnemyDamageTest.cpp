// Enemy health: the alive mark, damage by body part, and exactly one death
// report per enemy, as the level expects it.
#include <glm/geometric.hpp>

#include "EnemyFixture.h"
#include "platform/anim/Animator.h"
#include "platform/kits/shooter/AimTest.h"
#include "platform/kits/shooter/Explosion.h"
#include "platform/physics/CharacterMotor.h"

namespace rl::test {
namespace {

using EnemyDamage = EnemyTest;

// No frame runs between the spawns and the checks, so a copy has to be alive as soon as
// instantiate returns.
TEST_F(EnemyDamage, CopiesComeAliveTheTemplatesDoNot) {
    EXPECT_FALSE(templateNamed("Soldier").getComponent<EnemyHealth>()->alive);
    EXPECT_TRUE(livingEnemies(world).empty());
    EnemyHealth& soldier = spawn("Soldier", {0, 0, 40});
    EnemyHealth& zombie = spawn("Zombie", {5, 0, 40});
    EXPECT_TRUE(soldier.alive);
    EXPECT_TRUE(zombie.alive);
    EXPECT_EQ(livingEnemies(world).size(), 2u);
    EXPECT_EQ(part(soldier, "NeckHead").layer(), 13);
    EXPECT_NE(part(soldier, "NeckHead").getComponent<HitBox>(), nullptr);
}

TEST_F(EnemyDamage, EachBodyPartMultipliesTheRoundsDamage) {
    EnemyHealth& e = target("Soldier", {20, 0, 30});
    // The five rounds take 155 in all (25 times 6.2); the raised health keeps the soldier alive
    // through them, so no death disturbs the later readings.
    e.health = 1000.0f;
    struct Case {
        const char* part;
        float multiplier;
    };
    for (const Case c : {Case{"Chest", 1.0f}, Case{"Pelvis", 0.9f}, Case{"Left Arm", 0.6f}, Case{"Right Leg", 0.7f},
                         Case{"NeckHead", 3.0f}}) {
        SCOPED_TRACE(c.part);
        // Read anew for each part, so every loss is measured alone: the left arm takes 25 * 0.6 =
        // 15.
        const float before = e.health;
        ShotHit shot;
        shot.damage = 25.0f;
        shot.part = &part(e, c.part);
        // Handed straight to the hit box, so neither aim nor the round's flight plays a part.
        part(e, c.part).getComponent<HitBox>()->takeShot(shot);
        EXPECT_NEAR(before - e.health, 25.0f * c.multiplier, 1e-3f);
    }
    EXPECT_TRUE(level().deaths.empty());
}

TEST_F(EnemyDamage, ARoundFromThePlayersGunHurtsThePartItStrikes) {
    EnemyHealth& e = target("Soldier", {2.5f, 0, 2}, -90.0f);
    e.health = 1000.0f;
    frames(1);
    // The expected loss is worked out from this weapon's own damage, so retuning the pistol does
    // not break the test.
    const Weapon& pistol = arm(slot::ServicePistol, 30);
    shootAt(e.headPoint());
    EXPECT_NEAR(e.health, 1000.0f - 3.0f * pistol.damage, 1e-3f) << "the head, from 3 m";
}

TEST_F(EnemyDamage, AHeadShotKillReportsNeckHeadTheDistanceAndThePlayer) {
    EnemyHealth& e = target("Soldier", {30, 0, 60});
    frames(1);
    const Weapon& sniper = arm(slot::SniperRifle, 10);
    world.input().pressKey("mouse1");
    // The aim button needs a frame to be read before the eye position is measured and the shot
    // fired.
    frames(1);
    const float toHead = glm::distance(set().aimOrigin(), e.headPoint()); // before the fall
    EXPECT_GT(sniper.profile.muzzleVelocity, 0.0f) << "a round that flies";
    // shootAt runs 1.3 seconds after the trigger, which gives the round time to arrive before the
    // checks.
    shootAt(e.headPoint());
    world.input().releaseKey("mouse1");
    EXPECT_FALSE(e.alive) << "one round through the scope";
    // Asserted, not expected: the next line would index an empty list if no report came.
    ASSERT_EQ(level().deaths.size(), 1u);
    const DeathReport& r = level().deaths[0];
    EXPECT_EQ(r.hitBody, "NeckHead");
    EXPECT_EQ(r.killBy, std::optional<std::string>("Player"));
    // The distance the round flew: from the eye to the front of the head box.
    EXPECT_LT(r.distance, toHead);
    // The head point lies inside the box, so the round stops a little short of it. With the head
    // 67 m away, anything above 66.7 m and below 67 m passes.
    EXPECT_GT(r.distance, toHead - 0.3f);
}

TEST_F(EnemyDamage, TheDeadReportOnceFallAndStay) {
    EnemyHealth& e = target("Soldier", {-3, 0, 8});
    frames(1);
    // Kept from before the first shot, to compare with where the body lies at the end.
    const glm::vec3 standing = e.gameObject().position();
    // Held by reference, so bulletsLeft stays current in the loop below, which ends at the kill or
    // with the magazine empty and so cannot hang when rounds miss.
    const Weapon& rifle = arm(slot::ServiceRifle, 90);
    while (e.alive && rifle.bulletsLeft > 0) shootAt(part(e, "Chest").position());
    ASSERT_FALSE(e.alive);
    // A further round and then a blast strike the dead body; neither may add a second report.
    shootAt(part(e, "Chest").position());
    explode(e.gameObject().position(), 5.0f, 500.0f);
    EXPECT_EQ(level().deaths.size(), 1u) << "one report, whatever hits the body later";
    // Counted on the enemy's side as well as in the level's list above.
    EXPECT_EQ(e.deathReports(), 1);
    // The fatal round need not have struck the chest it was aimed at, so the name is checked
    // against the enemy's own parts and not against a fixed one.
    const std::string& hitBody = level().deaths[0].hitBody;
    ASSERT_NE(e.gameObject().findDescendant(hitBody), nullptr) << hitBody;
    EXPECT_NE(e.gameObject().findDescendant(hitBody)->getComponent<HitBox>(), nullptr) << "names the hit box that took it";

    EXPECT_FALSE(e.gameObject().getComponent<CharacterMotor>()->enabled()) << "the living walk over the body";
    EXPECT_EQ(e.gameObject().getComponent<Animator>()->lastTrigger, "Die");
    seconds(5.0f);
    GameObject& body = *e.gameObject().findChild("Body");
    // The up vector's height is the cosine of the tilt, so below 0.2 means the body leans more
    // than about 78 degrees from upright.
    EXPECT_LT(body.up().y, 0.2f) << "lying down";
    EXPECT_LT(part(e, "NeckHead").position().y, 0.6f) << "the head on the ground";
    EXPECT_LT(glm::distance(e.gameObject().position(), standing), 0.05f) << "and it stays where it fell";
}

TEST_F(EnemyDamage, ABlastKillReportsExplosionWithWhoeverSetItOff) {
    // Nobody's blast names no killer; the player's grenade names the player.
    const std::optional<std::string> killers[] = {std::nullopt, std::string("Player")};
    // The second zombie stands 40 m from the first, far outside the blast's 7 m.
    float x = 0.0f;
    for (const std::optional<std::string>& killer : killers) {
        SCOPED_TRACE(killer.value_or("nobody"));
        EnemyHealth& e = target("Zombie", {x, 0, 30});
        x += 40.0f;
        frames(1);
        // Leaves only this round's death in the list, so the count of 1 and index 0 refer to the
        // current killer.
        level().deaths.clear();
        // Set off just beside the feet, since only 10 of the 160 may be lost to distance before
        // the zombie survives.
        explode(e.gameObject().position() + glm::vec3(0.5f, 0.3f, 0), 7.0f, 160.0f, killer);
        EXPECT_FALSE(e.alive) << "150 health, the blast 160 at the centre";
        ASSERT_EQ(level().deaths.size(), 1u);
        EXPECT_EQ(level().deaths[0].hitBody, "Explosion");
        EXPECT_FLOAT_EQ(level().deaths[0].distance, 0.0f);
        // Compares the optionals themselves, so a blast by nobody must report no killer at all and
        // not an empty name.
        EXPECT_EQ(level().deaths[0].killBy, killer);
    }
}

TEST_F(EnemyDamage, AutoFireTakesLivingHitBoxesOnly) {
    EnemyHealth& e = target("Soldier", {20, 0, 20}, 90.0f);
    frames(1);
    // Looks up the eye and the chest on every call, so the same ray can be cast again after the
    // enemy's state changes.
    const auto aimAt = [&] {
        const glm::vec3 from = set().aimOrigin();
        return castAimRay(from, part(e, "Chest").position() - from);
    };
    auto hit = aimAt();
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Chest") << "the hit box, not the walking capsule around it";
    EXPECT_TRUE(isAutoFireTarget(*hit));
    // Only the mark is cleared; no damage is dealt and no frame runs, so the body still stands in
    // the ray. The second cast must hit it again, which leaves the mark as the one reason for the
    // refusal.
    e.alive = false;
    hit = aimAt();
    ASSERT_TRUE(hit.has_value());
    EXPECT_FALSE(isAutoFireTarget(*hit));
}

} // namespace
} // namespace rl::test
