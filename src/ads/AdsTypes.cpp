/*
 * Registers the five ad components by calling staticType() on each; a new ad component needs its
 * own line here.
 */
#include "ads/AdsTypes.h"

#include "ads/AdController.h"
#include "ads/AdsManager.h"
#include "ads/BannerAdSwitch.h"
#include "ads/ControllerAdMob.h"
#include "ads/ControllerPlacementAds.h"

namespace ridgeline {

void registerAdsTypes() {
    AdsManager::staticType();
    ControllerAdMob::staticType();
    ControllerPlacementAds::staticType();
    AdController::staticType();
    BannerAdSwitch::staticType();
}

} // namespace ridgeline
