#include "ads/AdController.h"

#include "ads/AdsManager.h"
#include "ads/ControllerAdMob.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(AdController)

namespace {

// Calls the facade's `request` when the facade and its first network are
// there; otherwise the failure is logged and nothing else happens.
void askFacade(void (AdsManager::*request)()) {
    if (!AdsManager::instance) {
        rl::logLine("AdController: no ad facade yet");
    } else if (!AdsManager::instance->gameObject().getComponent<ControllerAdMob>()) {
        rl::logLine("AdController: the ad facade has no first-network controller");
    } else {
        (AdsManager::instance.get()->*request)();
    }
}

} // namespace

void AdController::onEnable() { askFacade(&AdsManager::ShowMediumRectangleAd); }

void AdController::onDisable() { askFacade(&AdsManager::HideMediumRectangleAd); }

} // namespace ridgeline
