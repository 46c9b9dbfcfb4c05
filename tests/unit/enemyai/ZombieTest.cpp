// Zombies: walking, then running, at the player; blows at close range;
// finding a way round what stands between.
#include <cmath>

#include <glm/geometric.hpp>

#include "EnemyFixture.h"
#include "platform/anim/Animator.h"

namespace rl::test {
namespace {

class Zombies : public EnemyTest {
protected:
    // A zombie that knows where the player is.
    ZombieAi& zombie(const glm::vec3& feet, float yaw = 180.0f) {
        ZombieAi& z = *spawn("Zombie", feet, yaw).gameObject().getComponent<ZombieAi>();
        z.alwaysHunt = true;
        return z;
    }
    float apart(const ZombieAi& z) const {
        const glm::vec3 d = z.gameObject().position() - body().position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
};

TEST_F(Zombies, WalkAtThePlayerThenRunOnceNear) {
    ZombieAi& z = zombie({30, 0, 30}, 0.0f); // 42 m off, facing away
    frames(1);
    const float start = apart(z);
    seconds(2.0f);
    const float walked = start - apart(z);
    EXPECT_NEAR(walked / 2.0f, z.walkSpeed, 0.35f) << "walking while far";
    EXPECT_EQ(z.lastAnimation(), std::string("Walk"));
    while (apart(z) > z.runDistance - 2.0f) frames(1);
    const float before = apart(z);
    seconds(1.0f);
    EXPECT_NEAR(before - apart(z), z.runSpeed, 0.5f) << "running once near";
    EXPECT_EQ(z.lastAnimation(), std::string("Run"));
}

TEST_F(Zombies, FarOnesThinkLessOftenYetWalkJustAsFast) {
    // Every frame near the player, every 2nd past 40 m, every 4th past 90 m:
    // the time between is not lost.
    for (float away : {30.0f, 60.0f, 110.0f}) {
        ZombieAi& z = zombie({0, 0, away}, 0.0f);
        frames(8);
        const float start = apart(z);
        seconds(2.0f);
        EXPECT_NEAR((start - apart(z)) / 2.0f, z.walkSpeed, 0.3f) << away;
        destroy(z.gameObject());
        frames(1);
    }
}

TEST_F(Zombies, StrikeAtCloseRange) {
    ZombieAi& z = zombie({3, 0, 3});
    seconds(4.0f);
    EXPECT_LE(apart(z), z.attackRange + 0.5f) << "came up close";
    EXPECT_LT(player().hitPoints, 200.0f - z.attackDamage) << "and struck more than once";
    const float blows = (200.0f - player().hitPoints) / z.attackDamage;
    EXPECT_FLOAT_EQ(blows, std::round(blows)) << "whole blows";
    EXPECT_EQ(z.gameObject().getComponent<Animator>()->lastTrigger, "Attack");
}

TEST_F(Zombies, FindTheirWayRoundAWall) {
    block("Long Wall", {0, 1.5f, 8}, {12, 3, 0.6f});
    ZombieAi& z = zombie({1, 0, 14});
    frames(1);
    float closest = apart(z);
    for (int i = 0; i < 60 * 20 && closest > z.attackRange + 0.3f; ++i) {
        frames(1);
        closest = std::min(closest, apart(z));
    }
    EXPECT_LE(closest, z.attackRange + 0.3f) << "reached the player from behind a 12 m wall";
}

TEST_F(Zombies, TheDeadStopWhereTheyFell) {
    ZombieAi& z = zombie({4, 0, 12});
    seconds(1.0f);
    EnemyHealth& h = *z.gameObject().getComponent<EnemyHealth>();
    ShotHit shot;
    shot.damage = 1000.0f;
    shot.origin = body().position();
    shot.part = &part(h, "Chest");
    part(h, "Chest").getComponent<HitBox>()->takeShot(shot);
    ASSERT_FALSE(h.alive);
    const glm::vec3 fell = z.gameObject().position();
    seconds(3.0f);
    EXPECT_LT(glm::distance(z.gameObject().position(), fell), 0.01f);
    EXPECT_FLOAT_EQ(player().hitPoints, 200.0f);
    ASSERT_EQ(level().deaths.size(), 1u);
    EXPECT_EQ(level().deaths[0].hitBody, "Chest");
    EXPECT_NEAR(level().deaths[0].distance, glm::distance(shot.origin, fell), 1e-3f);
}

TEST_F(Zombies, OneSpawnedInsideAHutClimbsOntoItsRoof) {
    block("Hut", {30, 2, 30}, {6, 4, 6});
    frames(1);
    ZombieAi& z = zombie({30, 0, 30});
    z.wanderRadius = 0.0f;
    z.alwaysHunt = false;
    awarenessOf(z.gameObject())->sightRange = 0.0f;
    seconds(1.0f);
    EXPECT_NEAR(z.gameObject().position().y, 4.0f, 0.05f) << "standing on the roof, not fallen through the ground";
}

} // namespace
} // namespace rl::test
