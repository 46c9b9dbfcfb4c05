#pragma once
// The menu's calls into the ad facade (type "AdsManager"), made by name so
// the menu neither links the ad subsystem nor needs it in the build: with no
// AdsManager alive every call does nothing.
#include <string_view>

namespace ridgeline::ads {

inline constexpr std::string_view kFacadeType = "AdsManager";

// What a rewarded video pays, by the facade's RewardType member names.
inline constexpr std::string_view kRewardCash = "Cash";
inline constexpr std::string_view kRewardMedal = "Medal";
inline constexpr std::string_view kRewardFreeGun = "FreeGun";

void showBannerAd();
void showInterstitialAd();
// AdsManager.rewardAmount: what the next Cash or Medal reward pays.
void setRewardAmount(int amount);
// AdsManager.ShowRewardedVideoAd(RewardType) with the member named `rewardType`.
void showRewardedVideoAd(std::string_view rewardType);

} // namespace ridgeline::ads
