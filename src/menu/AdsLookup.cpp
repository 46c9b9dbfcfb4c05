/*
 * Forwards each ad request by type and member name through NamedCalls, so a renamed facade member
 * has to be renamed here too.
 */
#include "menu/AdsLookup.h"

#include "menu/NamedCalls.h"

namespace ridgeline::ads {

void showBannerAd() { callIfPresent(kFacadeType, "ShowBannerAd"); }

void showInterstitialAd() { callIfPresent(kFacadeType, "ShowInterstitialAd"); }

void setRewardAmount(int amount) { setIntFieldIfPresent(kFacadeType, "rewardAmount", amount); }

void showRewardedVideoAd(std::string_view rewardType) {
    callIfPresent(kFacadeType, "ShowRewardedVideoAd", rewardType);
}

} // namespace ridgeline::ads
