/*
 * Calls the menu and the ad facade by name at run time, so their headers are not needed here.
 * Targets are looked up afresh on each call and no pointer is kept between scenes.
 */
#include "inventory/MenuLink.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/Listener.h"

namespace ridgeline::menu_link {

namespace {

constexpr std::string_view kMenuObject = "Menu";

void callMenu(std::string_view call) {
    if (!rl::World::exists()) return;
    rl::GameObject* menu = rl::world().find(kMenuObject);
    if (!menu) return;
    // A non-empty result is an error text, which is logged and not passed on.
    const std::string error = rl::invokeBoundCall(*menu, call, {}, false);
    if (!error.empty()) rl::logLine("menu call failed: " + error);
}

} // namespace

RegisteredComponent updateUi() { return RegisteredComponent::firstLive(kUpdateUi); }

void showSuccessPopUp() { callMenu("Menu.GoToPopUpSuccessfulScreen"); }

void showFailurePopUp() { callMenu("Menu.GoToPopUpFaildScreen"); }

void requestInterstitial() { RegisteredComponent::firstLive("AdsManager").call("ShowInterstitialAd"); }

} // namespace ridgeline::menu_link
