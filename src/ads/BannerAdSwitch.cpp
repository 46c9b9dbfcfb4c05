/*
 * Applies showBanner each time the object is enabled; disabling the object leaves the banner as it
 * is.
 */
#include "ads/BannerAdSwitch.h"

#include "ads/AdsManager.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(BannerAdSwitch)

void BannerAdSwitch::onEnable() {
    if (!AdsManager::instance) return;
    if (showBanner) {
        AdsManager::instance->ShowBannerAd();
    } else {
        AdsManager::instance->HideBannerAd();
    }
}

} // namespace ridgeline
