/*
 * Publishes the ad recorder's field and three operations to the reflection layer, which
 * registerMenuStandIns() sets up before a scene test creates the component.
 */
#include "MenuFakes.h"

namespace ridgeline::test {

RL_DEFINE_COMPONENT(AdsManager)

void AdsManager::reflect(rl::TypeBuilder<AdsManager>& t) {
    t.field("rewardAmount", &AdsManager::rewardAmount)
        .op("ShowBannerAd", &AdsManager::ShowBannerAd)
        .op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
        .op("ShowRewardedVideoAd", &AdsManager::ShowRewardedVideoAd);
}

void registerMenuStandIns() {
    AdsManager::staticType();
}

} // namespace ridgeline::test
