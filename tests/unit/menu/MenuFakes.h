#pragma once
// A stand-in registered under the name of the ad facade, which the menu calls
// by name and which the game does not have yet. It records what it is asked.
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
