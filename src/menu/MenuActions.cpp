// The navigator's links, rewarded videos, inventory forwarding and mission start.
#include "menu/AdsLookup.h"
#include "menu/Menu.h"
#include "menu/MenuSound.h"
#include "menu/NamedCalls.h"
#include "menu/SceneLoadingRoutine.h"
#include "platform/engine/AppServices.h"
#include "platform/store/Prefs.h"
#include "progress/GameData.h"
#include "progress/StaticKey.h"

namespace ridgeline {

namespace {

// Handles the menu buttons whose work is done elsewhere: web pages, rewarded videos, the inventory
// and the start of a mission. Nearly all handlers play the click and pass the request on at once.
// The mission start instead works from the saved settings: it reads the last story and mission,
// writes the level to play, then starts the scene load.
constexpr std::string_view kInventoryType = "GameInventory";

void click() { menusound::playClick(); }

void openPage(const std::string& url) { rl::AppServices::instance().openUrl(url); }

// The inventory is reached by type and operation name, so a renamed operation is not caught by the
// compiler and must be changed here as well.
void forwardToInventory(std::string_view operation) {
    click();
    callIfPresent(kInventoryType, operation);
}

} // namespace

void Menu::RateUs() {
    click();
    openPage(links.appDetailsUrl(rl::AppServices::instance().applicationIdentifier()));
}

void Menu::PrivacyPolicy() {
    click();
    openPage(links.privacyPolicyUrl());
}

void Menu::MoreGames() {
    click();
    openPage(links.developerPageUrl());
}

void Menu::ShowRewardedVideCash() {
    click();
    // The amount is set before the video is requested, so it is already in place when the ad
    // starts.
    ads::setRewardAmount(kCashVideoReward);
    ads::showRewardedVideoAd(ads::kRewardCash);
}

void Menu::ShowRewardedVideMedal() {
    click();
    ads::setRewardAmount(kMedalVideoReward);
    ads::showRewardedVideoAd(ads::kRewardMedal);
}

void Menu::ShowRewardedVideForFreeGuns() {
    click();
    ads::showRewardedVideoAd(ads::kRewardFreeGun);
}

void Menu::ItemBuyFromInventory() { forwardToInventory("ItemBuyFromInventory"); }
void Menu::ItemUseFromInventory() { forwardToInventory("ItemUseFromInventory"); }
void Menu::NextInventoryWeapon() { forwardToInventory("NextInventoryWeapon"); }
void Menu::PreviousInventoryWeapon() { forwardToInventory("PreviousInventoryWeapon"); }

void Menu::GamePlayButtonClicked() {
    ads::showInterstitialAd();
    click();
    show(loadingScreen.get());
    rl::SettingsStore& store = rl::prefs();
    const int story = store.getInt(StaticKey::LastStoryIndex, 0);
    const int mission = store.getInt(StaticKey::lastMissionIndexOf(story), 0);
    // Missions are counted from 0 and LevelToPlay from 1, so mission 0 is stored as 1. This is
    // written before the story is checked.
    store.setInt(StaticKey::LevelToPlay, wrappingSum(mission, 1));
    // A story index that names no story (a store edited by hand) loads nothing.
    const GameData* data = GameData::instance.get();
    if (!data || story < 0 || story >= static_cast<int>(data->allStoryInformation.size())) return;
    // The name is passed by value, so the routine does not depend on the story list while it runs.
    startRoutine(LoadAsynchronously(data->allStoryInformation[static_cast<std::size_t>(story)].storySceneName));
}

rl::Routine Menu::LoadAsynchronously(std::string sceneName) {
    return loadSceneWithProgress(std::move(sceneName), loadingTopImage, loadingScreenProgress);
}

} // namespace ridgeline
