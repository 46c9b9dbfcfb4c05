#include "ads/AdController.h"

#include "ads/AdsManager.h"
#include "ads/ControllerAdMob.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(AdController)

namespace {

// The facade's first network, or the reason there is none.
ControllerAdMob* firstNetwork(std::string& failure) {
    if (!AdsManager::instance) {
        failure = "AdController: no ad facade yet";
        return nullptr;
    }
    ControllerAdMob* controller = AdsManager::instance->gameObject().getComponent<ControllerAdMob>();
    if (!controller) failure = "AdController: the ad facade has no first-network controller";
    return controller;
}

} // namespace

void AdController::onEnable() {
    std::string failure;
    if (firstNetwork(failure)) {
        AdsManager::instance->ShowMediumRectangleAd();
    } else {
        rl::logLine(failure);
    }
}

void AdController::onDisable() {
    std::string failure;
    if (firstNetwork(failure)) {
        AdsManager::instance->HideMediumRectangleAd();
    } else {
        rl::logLine(failure);
    }
}

} // namespace ridgeline
