// A mission's difficulty block over the enemies it brings: the fields it
// gives land on the behaviour that has them, the rest keep the template's
// values, and each mode reads its own block.
#include <gtest/gtest.h>

#include "levelplay/difficulty/TuneEnemies.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyAiTypes.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/enemyai/SoldierAi.h"
#include "platform/kits/enemyai/ZombieAi.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"
#include "progress/MissionDifficulty.h"

namespace ridgeline::test {
namespace {

// Builds enemies in a bare world, runs tuneEnemies over it with a difficulty block, and reads the
// components back. No scene is loaded, so the values the components are constructed with play the
// template's part. The final test needs no world: it checks how a mode number selects the block
// that would be handed to tuneEnemies.
class TuneEnemiesTest : public ::testing::Test {
protected:
    void SetUp() override { rl::registerEnemyAiTypes(); }

    // The behaviour is the only component that differs between a soldier and a zombie here. The
    // world owns the object, so the reference is good only while the fixture's world keeps it.
    template <class Behaviour>
    rl::GameObject& enemy(const char* name) {
        rl::GameObject& o = world.createObject(name);
        o.addComponent<rl::EnemyHealth>();
        o.addComponent<rl::EnemyAwareness>();
        o.addComponent<Behaviour>();
        return o;
    }

    rl::World world;
};

TEST_F(TuneEnemiesTest, GivenFieldsLandOnEachEnemyAndTheRestKeepTheTemplate) {
    rl::GameObject& soldier = enemy<rl::SoldierAi>("Soldier");
    rl::GameObject& zombie = enemy<rl::ZombieAi>("Zombie");
    // A copy, because tuning writes to the live component and a reference would be compared with
    // itself. It serves for the zombie too, since both awareness components start from the same
    // defaults.
    const rl::EnemyAwareness before = *soldier.getComponent<rl::EnemyAwareness>();
    const float soldierDamage = soldier.getComponent<rl::SoldierAi>()->damage;
    const float zombieWander = zombie.getComponent<rl::ZombieAi>()->wanderRadius;

    // Fields not assigned below stay unset, and an unset field must leave its component value
    // alone; sightRange, noticeSeconds and voiceRadius are checked for that.
    Mission::ModeDifficulty block;
    block.health = 40.0f;
    block.reactionTime = 2.5f;
    block.hearingRadius = 0.0f; // zero is a value, not "keep"
    block.accuracy = 0.2f;
    block.runSpeed = 2.0f;
    block.walkSpeed = 0.9f;
    block.attackDamage = 7.0f;
    tuneEnemies(block, world);

    for (rl::GameObject* o : {&soldier, &zombie}) {
        SCOPED_TRACE(o->name());
        const rl::EnemyAwareness& a = *o->getComponent<rl::EnemyAwareness>();
        EXPECT_FLOAT_EQ(o->getComponent<rl::EnemyHealth>()->health, 40.0f);
        EXPECT_FLOAT_EQ(a.reactionTime, 2.5f);
        EXPECT_FLOAT_EQ(a.hearingRadius, 0.0f);
        EXPECT_FLOAT_EQ(a.sightRange, before.sightRange);
        EXPECT_FLOAT_EQ(a.noticeSeconds, before.noticeSeconds);
        EXPECT_FLOAT_EQ(a.voiceRadius, before.voiceRadius);
    }
    const rl::SoldierAi& s = *soldier.getComponent<rl::SoldierAi>();
    EXPECT_FLOAT_EQ(s.accuracy, 0.2f);
    EXPECT_FLOAT_EQ(s.runSpeed, 2.0f);
    // The block's attackDamage of 7 belongs to the zombie's field of that name; the soldier's
    // damage is a separate field and must not pick it up.
    EXPECT_FLOAT_EQ(s.damage, soldierDamage);
    const rl::ZombieAi& z = *zombie.getComponent<rl::ZombieAi>();
    EXPECT_FLOAT_EQ(z.runSpeed, 2.0f);
    EXPECT_FLOAT_EQ(z.attackDamage, 7.0f);
    EXPECT_FLOAT_EQ(z.walkSpeed, 0.9f);
    EXPECT_FLOAT_EQ(s.walkSpeed, 0.9f);
    EXPECT_FLOAT_EQ(z.wanderRadius, zombieWander);
}

TEST_F(TuneEnemiesTest, TheDeadAreLeftAsTheyFell) {
    rl::GameObject& fallen = enemy<rl::SoldierAi>("Fallen");
    // Only the flag is changed, so it is the flag that has to make tuning pass this enemy by.
    fallen.getComponent<rl::EnemyHealth>()->alive = false;
    const float reaction = fallen.getComponent<rl::EnemyAwareness>()->reactionTime;
    Mission::ModeDifficulty block;
    // One more than the present value, so a wrongly applied block would show whatever the default
    // is.
    block.reactionTime = reaction + 1.0f;
    tuneEnemies(block, world);
    EXPECT_FLOAT_EQ(fallen.getComponent<rl::EnemyAwareness>()->reactionTime, reaction);
}

TEST(MissionDifficulty, EachModeReadsItsOwnBlock) {
    Mission::MissionDifficulty d;
    d.Campaign.accuracy = 0.1f;
    d.Sniper.accuracy = 0.2f;
    d.Zombie.accuracy = 0.3f;
    // Indexed by mode number: 0 is Campaign, 1 is Sniper and 2 is Zombie.
    const float expected[] = {0.1f, 0.2f, 0.3f};
    for (int mode = 0; mode < 3; ++mode) {
        ASSERT_NE(d.forMode(mode), nullptr) << mode;
        EXPECT_FLOAT_EQ(d.forMode(mode)->accuracy, expected[mode]) << mode;
    }
    // Numbers on either side of 0 to 2 give null, so a caller has to test the pointer before
    // reading a block.
    EXPECT_EQ(d.forMode(3), nullptr);
    EXPECT_EQ(d.forMode(-1), nullptr);
}

} // namespace
} // namespace ridgeline::test
