#pragma once
// Stand-ins registered under the names of the components the menu calls by
// name: the ad facade, the quest list and the weapons inventory. They record
// what they are asked.
#include <string>
#include <vector>

#include "platform/reflect/ComponentType.h"

namespace ridgeline::test {

enum class RewardType { NoReward = 0, HealthPack = 1, AmmoPack = 2, FreeGun = 3, Free = 4, Cash = 5, Medal = 6, Gun = 7, Level = 8 };
RL_ENUM(RewardType, {{"NoReward", RewardType::NoReward},
                     {"HealthPack", RewardType::HealthPack},
                     {"AmmoPack", RewardType::AmmoPack},
                     {"FreeGun", RewardType::FreeGun},
                     {"Free", RewardType::Free},
                     {"Cash", RewardType::Cash},
                     {"Medal", RewardType::Medal},
                     {"Gun", RewardType::Gun},
                     {"Level", RewardType::Level}})

class AdsManager : public rl::Component {
    RL_COMPONENT(AdsManager)
public:
    int rewardAmount = 50;
    int banners = 0;
    int interstitials = 0;
    std::vector<RewardType> videos;

    void ShowBannerAd() { ++banners; }
    void ShowInterstitialAd() { ++interstitials; }
    void ShowRewardedVideoAd(RewardType type) { videos.push_back(type); }
    static void reflect(rl::TypeBuilder<AdsManager>& t);
};

class GameQuests : public rl::Component {
    RL_COMPONENT(GameQuests)
public:
    std::string pending = "0";
    int refreshes = 0;

    std::string CalculatePendingReward() const { return pending; }
    void GameQuestScreenUI() { ++refreshes; }
    static void reflect(rl::TypeBuilder<GameQuests>& t);
};

class GameInventory : public rl::Component {
    RL_COMPONENT(GameInventory)
public:
    std::vector<std::string> calls;

    void ItemBuyFromInventory() { calls.push_back("buy"); }
    void ItemUseFromInventory() { calls.push_back("use"); }
    void NextInventoryWeapon() { calls.push_back("next"); }
    void PreviousInventoryWeapon() { calls.push_back("previous"); }
    void GameInventoryScreenUI() { calls.push_back("refresh"); }
    static void reflect(rl::TypeBuilder<GameInventory>& t);
};

void registerMenuStandIns();

} // namespace ridgeline::test

#include "platform/engine/Scene.h"

namespace ridgeline::test {

// A level scene with nothing in it, built over a few frames (so a loading bar moves).
class EmptyScene final : public rl::SceneBuilder {
public:
    static constexpr int kSteps = 4;
    bool step() override { return ++steps_ >= kSteps; }
    float progress() const override { return static_cast<float>(steps_) / kSteps; }
    std::vector<std::unique_ptr<rl::GameObject>> takeRoots() override { return {}; }

private:
    int steps_ = 0;
};

} // namespace ridgeline::test
