#pragma once
// The level's requests to the ad facade (the kept-alive AdsManager of the
// start-up scene). The level reaches it by its registered type name, so a
// build or a scene without advertising simply shows no ads: every request
// is then a no-op. Whether an ad is actually shown is the facade's decision.
#include <string_view>

namespace ridgeline {

// What a rewarded video pays, as the facade numbers it.
enum class LevelReward { HealthPack = 1, AmmoPack = 2 };

struct AdRequests {
    static constexpr std::string_view FacadeType = "AdsManager";

    static void ShowInterstitialAd();
    static void ShowRewardedVideoAd(LevelReward reward);
};

} // namespace ridgeline
