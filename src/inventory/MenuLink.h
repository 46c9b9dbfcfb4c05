#pragma once
// The parts of the menu front end and the ad facade that the inventory and
// the quests call, reached by their registered names (see RegisteredComponent.h):
// those subsystems include ours, not the other way round. Each call does
// nothing when its counterpart is not in the scene (a level scene, a test).
#include <string_view>

#include "inventory/RegisteredComponent.h"

namespace ridgeline::menu_link {

// UpdateUI, the menu's screen-population component, and the fields and
// operations of it that this side uses.
inline constexpr std::string_view kUpdateUi = "UpdateUI";
inline constexpr std::string_view kInventoryContent = "inventoryContent";
inline constexpr std::string_view kInventoryRef = "inventoryRef";
inline constexpr std::string_view kQuestContent = "questContent";
inline constexpr std::string_view kQuestRef = "questRef";
inline constexpr std::string_view kMenuClaimReward = "menuClaimReward";
inline constexpr std::string_view kGameInventoryScreenUI = "GameInventoryScreenUI";
inline constexpr std::string_view kGameQuestScreenUI = "GameQuestScreenUI";

// UpdateUI.instance.
RegisteredComponent updateUi();

// The Menu component on the scene object named "Menu": its purchase pop-ups.
void showSuccessPopUp();
void showFailurePopUp();

// AdsManager.ShowInterstitialAd on the live ad facade.
void requestInterstitial();

// AudioClipFiles.PlayUIButtonSound, when the audio object lives.
void playButtonClick();

} // namespace ridgeline::menu_link
