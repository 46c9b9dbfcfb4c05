#pragma once
// A stand-in for the ad facade, registered under its type name in this test
// binary only: it records what the level asks for.
#include <vector>

#include "platform/reflect/ComponentType.h"

namespace ridgeline::test {

class AdsManager : public rl::Component {
    RL_COMPONENT(AdsManager)
public:
    int interstitials = 0;
    std::vector<int> rewarded;

    void ShowInterstitialAd() { ++interstitials; }
    void ShowRewardedVideoAd(int rewardType) { rewarded.push_back(rewardType); }

    static void reflect(rl::TypeBuilder<AdsManager>& t) {
        t.field("interstitials", &AdsManager::interstitials)
            .op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
            .op("ShowRewardedVideoAd", &AdsManager::ShowRewardedVideoAd);
    }
};

} // namespace ridgeline::test
