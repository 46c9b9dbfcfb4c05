// What a reward report pays, by the reward the last rewarded request named,
// and how each network's report reaches the facade.
#include "AdsFixture.h"
#include "inventory/InventoryTypes.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/ShooterTypes.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"

namespace ridgeline::test {
namespace {

using Reward = AdsManager::RewardType;

// The level's player rig as far as rewards go: 40 hit points of 200, the
// secondary gun in hand with 450 rounds carried.
constexpr const char* kLevelObjects = R"({ "name": "Player", "children": [
    { "name": "FPS Player", "components": [ { "type": "ShooterPlayer", "hitPoints": 40 } ] },
    { "name": "FPS Weapons", "components": [ { "type": "WeaponSet", "weaponOrder": [ "Primary", "Secondary" ], "firstWeapon": 1 } ],
      "children": [
        { "name": "Primary", "components": [ { "type": "Weapon", "haveWeapon": true, "ammo": 12 } ] },
        { "name": "Secondary", "components": [ { "type": "Weapon", "haveWeapon": true, "ammo": 450, "bulletsLeft": 5 } ] } ] } ] },
  { "name": "GameInventory", "components": [ { "type": "GameInventory", "gunRewardedVideoAdsIndex": 3 } ] })";

// Runs each test inside a level with a known wallet: 100 cash, 10 medals and 2 free-gun videos
// left for gun 3. The expected figures in the tests are these values plus or minus one reward, so
// a change here shifts them all.
class RewardTest : public AdsTest {
protected:
    // The component types are registered before startLevel(), because the level's JSON names them
    // and the scene is built from those names.
    void SetUp() override {
        AdsTest::SetUp();
        rl::registerShooterTypes();
        registerInventoryTypes();
        startLevel();
    }
    // Also called after a fresh relaunch, which empties the store and rebuilds the world. Index 3
    // must match gunRewardedVideoAdsIndex in the level objects, or the FreeGun case would count
    // down a different key.
    void startLevel() {
        startWithConsent(kLevelObjects);
        store().setInt(StaticKey::Cash, 100);
        store().setInt(StaticKey::Medal, 10);
        store().setInt(StaticKey::gunRewardedVideoCountOf(3), 2);
    }
    // Looked up anew on each call, since a relaunch replaces the objects and a reference kept from
    // before would dangle.
    rl::ShooterPlayer& player() const { return *world().find("Player/FPS Player")->getComponent<rl::ShooterPlayer>(); }
    rl::Weapon& weapon(const char* name) const {
        return *world().find("Player/FPS Weapons")->findChild(name)->getComponent<rl::Weapon>();
    }
};

TEST_F(RewardTest, EachRewardTypePaysWhatItNames) {
    // One row per reward: what is asked for, then the whole state expected afterwards. Each row
    // lists the untouched values too, so a reward that also paid something else would fail.
    struct Case {
        Reward reward;
        std::optional<int> amount; // set before asking; nullopt: left as it was
        int cash, medals;
        float hitPoints;
        int ammoInHand, ammoPutAway;
        int freeGunVideosLeft;
    };
    // Worked from the starting state: Cash 100 + 50 = 150, Medal 10 + 3 = 13, or 10 + 50 = 60 with
    // the default amount. HealthPack would reach 340 and stops at 200, AmmoPack sets 450 to 300,
    // and FreeGun takes 2 down to 1. The last four rows change nothing, even with an amount set.
    const Case cases[] = {
        {Reward::Cash, 50, 150, 10, 40, 450, 12, 2},
        {Reward::Medal, 3, 100, 13, 40, 450, 12, 2},
        {Reward::Medal, std::nullopt, 100, 60, 40, 450, 12, 2}, // never set since launch: 50
        {Reward::HealthPack, std::nullopt, 100, 10, 200, 450, 12, 2}, // +300, up to the maximum
        {Reward::AmmoPack, std::nullopt, 100, 10, 40, 300, 12, 2},    // replaced, not added to
        {Reward::FreeGun, std::nullopt, 100, 10, 40, 450, 12, 1},
        {Reward::NoReward, 50, 100, 10, 40, 450, 12, 2},
        {Reward::Free, 50, 100, 10, 40, 450, 12, 2},
        {Reward::Gun, 50, 100, 10, 40, 450, 12, 2},
        {Reward::Level, 50, 100, 10, 40, 450, 12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rl::adEnumName(c.reward));
        // A fresh store and a new facade keep rows apart. The rows without an amount depend on
        // this, as an amount left from the row before would replace the default of 50.
        relaunch(Store::Fresh);
        startLevel();
        if (c.amount) facade().rewardAmount = *c.amount;
        // The reward is set directly and the report made by hand, so no ad, counter or network
        // takes part in this test.
        facade().currentRewardType = c.reward;
        facade().RewardedVideoSuccess();
        EXPECT_EQ(storedInt(StaticKey::Cash), c.cash);
        EXPECT_EQ(storedInt(StaticKey::Medal), c.medals);
        EXPECT_FLOAT_EQ(player().hitPoints, c.hitPoints);
        EXPECT_EQ(weapon("Secondary").ammo, c.ammoInHand);
        // Only the carried reserve changes; the 5 rounds already in the gun must stay as they
        // were.
        EXPECT_EQ(weapon("Secondary").bulletsLeft, 5);
        EXPECT_EQ(weapon("Primary").ammo, c.ammoPutAway);
        EXPECT_EQ(storedInt(StaticKey::gunRewardedVideoCountOf(3)), c.freeGunVideosLeft);
    }
}

TEST_F(RewardTest, TheRewardIsNotClearedSoASecondReportPaysAgain) {
    EXPECT_EQ(facade().currentRewardType, Reward::Free); // what a launch starts with
    facade().RewardedVideoSuccess();
    EXPECT_EQ(storedInt(StaticKey::Cash), 100);
    facade().rewardAmount = 50;
    facade().currentRewardType = Reward::Cash;
    facade().RewardedVideoSuccess();
    facade().RewardedVideoSuccess();
    // The Free report paid nothing, then the two Cash reports paid 50 each: 100 + 50 + 50 = 200.
    EXPECT_EQ(storedInt(StaticKey::Cash), 200);
}

TEST_F(RewardTest, LevelRewardsOutsideALevelPayNothingAndSayWhy) {
    // Taken while the player is still active, because the path lookup in weapon() does not find
    // the gun once its parent is switched off.
    rl::Weapon& inHand = weapon("Secondary");
    // With the rig switched off, the reward code's lookups fail as they would in a scene with no
    // player.
    world().find("Player")->setActive(false);
    facade().currentRewardType = Reward::HealthPack;
    facade().RewardedVideoSuccess();
    facade().currentRewardType = Reward::AmmoPack;
    facade().RewardedVideoSuccess();
    EXPECT_EQ(logged("no Player/FPS Player here"), 1u);
    EXPECT_EQ(logged("no Player/FPS Weapons here"), 1u);
    EXPECT_EQ(inHand.ammo, 450);
}

TEST_F(RewardTest, AFirstNetworkVideoPaysOnceWhenEarnedAndNothingWhenSkipped) {
    facade().rewardAmount = 50;
    facade().ShowRewardedVideoAd(Reward::Cash); // counter 0: the first network
    frames(1);
    ASSERT_EQ(onScreen(), "first");
    EXPECT_TRUE(ads().presenter().earn());
    EXPECT_FALSE(ads().presenter().earn()); // one reward report a show
    // The reward was already paid by earn(), so playing the video to its end must not pay it
    // again: 100 + 50 = 150.
    watchToEnd();
    EXPECT_EQ(storedInt(StaticKey::Cash), 150);

    // Skipped: closed before the reward.
    first().RequestAndLoadRewardedAd();
    settle();
    facade().ShowRewardedVideoAd(Reward::Cash); // counter 1: the first network again
    frames(1);
    ASSERT_EQ(onScreen(), "first");
    closeEarly();
    EXPECT_EQ(storedInt(StaticKey::Cash), 150);
}

TEST_F(RewardTest, ASecondNetworkVideoPaysOnlyWhenCompletedThenLoadsAgain) {
    // Step 2 of the cycle belongs to the second network. Each request moves the counter on from 2
    // to 0, so it is set again before every later request in this test.
    store().setInt(StaticKey::RewardedVideoAdCount, 2);
    facade().rewardAmount = 3;
    facade().ShowRewardedVideoAd(Reward::Medal);
    frames(1);
    ASSERT_EQ(onScreen(), "second");
    ads().presenter().finish(rl::AdEnding::ClosedEarly);
    frames(1);
    EXPECT_EQ(storedInt(StaticKey::Medal), 10);
    EXPECT_TRUE(second().rewardedVideoLoaded); // a skip leaves the placement loaded, nothing reloads
    EXPECT_EQ(logged("OnAdShowComplete: [Skipped] Rewarded_Test"), 1u);
    settle();
    // Still the one load from start-up: a skipped rewarded video asks for no new one, unlike a
    // skipped interstitial.
    EXPECT_EQ(logged("Load Success: Rewarded_Test"), 1u);

    store().setInt(StaticKey::RewardedVideoAdCount, 2);
    // The skipped show consumed the network's load, so this one is refused and logged.
    facade().ShowRewardedVideoAd(Reward::Medal);
    frames(1);
    // The controller's flag still says loaded, so the facade picks the second network with no
    // fallback, and the refusal comes from the SDK itself.
    EXPECT_EQ(logged("OnAdShowFailure: [NotReady:Rewarded_Test]"), 1u);
    EXPECT_EQ(storedInt(StaticKey::Medal), 10);

    // An explicit load makes the SDK ready again, which the next show needs.
    second().LoadRewardedVideoAds();
    settle();
    store().setInt(StaticKey::RewardedVideoAdCount, 2);
    facade().ShowRewardedVideoAd(Reward::Medal);
    frames(1);
    ASSERT_EQ(onScreen(), "second");
    ads().presenter().finish(rl::AdEnding::WatchedToEnd);
    frames(1);
    // The amount of 3 set at the top still holds, so the single completed video brings 10 + 3 =
    // 13.
    EXPECT_EQ(storedInt(StaticKey::Medal), 13);
    EXPECT_FALSE(second().rewardedVideoLoaded);
    settle();
    EXPECT_TRUE(second().rewardedVideoLoaded); // the load asked for before paying has come in
    EXPECT_EQ(storedInt(StaticKey::Medal), 13);
}

} // namespace
} // namespace ridgeline::test
