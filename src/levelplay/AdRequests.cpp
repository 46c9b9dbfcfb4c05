#include "levelplay/AdRequests.h"

#include <string>

#include "platform/console/ObjectSearch.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Listener.h"

namespace ridgeline {

namespace {

// Calls `operation` on the live facade; nothing when there is none.
void callFacade(std::string_view operation, const std::string& argument) {
    if (!rl::World::exists()) return;
    const rl::ComponentType* type = rl::TypeRegistry::instance().component(AdRequests::FacadeType);
    if (!type) return;
    rl::Component* facade = rl::search::firstLive(rl::World::current(), *type);
    if (!facade) return;
    const std::string call = std::string(AdRequests::FacadeType) + "." + std::string(operation);
    const std::string error = rl::invokeBoundCall(facade->gameObject(), call, argument, !argument.empty());
    if (!error.empty()) rl::logLine("level ad request failed: " + error);
}

} // namespace

void AdRequests::ShowInterstitialAd() { callFacade("ShowInterstitialAd", {}); }

void AdRequests::ShowRewardedVideoAd(LevelReward reward) {
    // The number converts to the facade's RewardType (enumerations accept numbers).
    callFacade("ShowRewardedVideoAd", std::to_string(static_cast<int>(reward)));
}

} // namespace ridgeline
