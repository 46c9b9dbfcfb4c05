/*
 * Routes ad requests to two network controllers on the same object and pays out rewards. Start-up
 * claims the shared instance, then reads the stored consent, which gates both the networks and the
 * game clock. Full-screen requests go through alternate(), whose stored counter picks the network
 * to try first. A rewarded request leaves its type in currentRewardType and RewardedVideoSuccess()
 * reads it back later, so the latest request decides what is paid.
 */
#include "ads/AdsManager.h"

#include <functional>
#include <string>

#include "ads/ControllerAdMob.h"
#include "ads/ControllerPlacementAds.h"
#include "audio/AudioClipFiles.h"
#include "inventory/GameInventory.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/store/Prefs.h"
#include "progress/GameEconomy.h"
#include "progress/KeptAliveSingleton.h"
#include "progress/StaticKey.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(AdsManager)

namespace {

// Does nothing while AudioClipFiles has no instance, so the consent buttons work without sound.
void clickSound() {
    if (AudioClipFiles::instance) AudioClipFiles::instance->PlayUIButtonSound();
}

void setActive(const rl::Ref<rl::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// One network's part in serving a full-screen request.
struct NetworkRole {
    std::function<bool()> ready; // can show one now
    std::function<void()> show;
    std::function<void()> load;
};

// The three-step cycle stored under `counterKey`: positions 0 and 1 make the
// first network primary, 2 the second. The counter moves on before anything
// is shown, whether or not an ad is shown in the end.
//
// Each fallback is asymmetric as the networks are: the first network's show
// tests readiness itself, so it is asked without looking; the second's is
// asked without looking only as the fallback of an unready first network.
void alternate(std::string_view counterKey, const NetworkRole& first, const NetworkRole& second) {
    rl::SettingsStore& store = rl::prefs();
    const int n = store.getInt(counterKey, 0);
    // A stored 0 becomes 1, 1 becomes 2, and 2 or more goes back to 0, so three requests in a row
    // lead with the first, the first and the second network.
    if (n < 2) {
        store.setInt(counterKey, n + 1);
        if (first.ready()) {
            first.show();
            return;
        }
        // This load serves a later request; its result is not waited for here.
        first.load();
        second.show();
    } else {
        store.setInt(counterKey, 0);
        if (second.ready()) {
            second.show();
            return;
        }
        second.load();
        first.show();
    }
}

} // namespace

void AdsManager::reflect(rl::TypeBuilder<AdsManager>& t) {
    t.field("rewardAmount", &AdsManager::rewardAmount)
        .field("currentRewardType", &AdsManager::currentRewardType)
        .field("_Loading_Screen", &AdsManager::_Loading_Screen)
        .field("_GDPR_Screen", &AdsManager::_GDPR_Screen)
        .field("links", &AdsManager::links)
        .op("AcceptPolicy", &AdsManager::AcceptPolicy)
        .op("PrivacyPolicy", &AdsManager::PrivacyPolicy)
        .op("SetUpAdvertisment", &AdsManager::SetUpAdvertisment)
        .op("ShowBannerAd", &AdsManager::ShowBannerAd)
        .op("HideBannerAd", &AdsManager::HideBannerAd)
        .op("ShowMediumRectangleAd", &AdsManager::ShowMediumRectangleAd)
        .op("HideMediumRectangleAd", &AdsManager::HideMediumRectangleAd)
        .op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
        .op("ShowRewardedVideoAd", &AdsManager::ShowRewardedVideoAd)
        .op("RewardedVideoSuccess", &AdsManager::RewardedVideoSuccess)
        .op("RewardedVideoFailed", &AdsManager::RewardedVideoFailed);
}

// The result is kept because onStart() must tell the surviving instance from a duplicate that lost
// the claim.
void AdsManager::onCreate() { ownsInstance_ = claimKeptAliveInstance(instance, *this); }

void AdsManager::onStart() {
    if (!ownsInstance_) return; // a copy that is on its way out
    // Freezes the game while consent is open. When consent is already stored, the scale is back at
    // 1 before this method returns.
    rl::world().setTimeScale(0.0f);
    // A missing key reads as 0, so a first launch counts as not accepted.
    const bool accepted = rl::prefs().getInt(StaticKey::AcceptPolicy, 0) != 0;
    if (accepted) {
        SetUpAdvertisment();
        rl::world().setTimeScale(1.0f);
    }
    showConsentOrLoading(accepted);
}

// The flag picks both screens: true hides _GDPR_Screen and shows _Loading_Screen, false does the
// reverse. An unset screen reference is skipped.
void AdsManager::showConsentOrLoading(bool accepted) {
    // The screen going away first, so the two are never up together.
    setActive(accepted ? _GDPR_Screen : _Loading_Screen, false);
    setActive(accepted ? _Loading_Screen : _GDPR_Screen, true);
}

// Stores the consent first, so that the next launch takes the accepted branch of onStart(), then
// goes through the same steps as that branch: networks, clock, loading screen.
void AdsManager::AcceptPolicy() {
    rl::prefs().setInt(StaticKey::AcceptPolicy, 1);
    clickSound();
    SetUpAdvertisment();
    rl::world().setTimeScale(1.0f);
    showConsentOrLoading(true);
}

// Reading the policy is not consent: the stored answer, the frozen clock and the consent screen
// stay as they are.
void AdsManager::PrivacyPolicy() {
    clickSound();
    const std::string url = links.privacyPolicyUrl();
    if (!rl::AppServices::instance().openUrl(url)) rl::logLine("AdsManager: cannot open the privacy policy at " + url);
}

void AdsManager::SetUpAdvertisment() {
    if (networksStarted_) {
        rl::logLine("AdsManager: the ad networks are already started");
        return;
    }
    // Set before the controllers are looked up, so a controller missing now is not started by a
    // later call either.
    networksStarted_ = true;
    if (ControllerAdMob* first = firstNetwork()) first->InitializeAds();
    if (ControllerPlacementAds* second = secondNetwork()) second->InitializeAds();
}

ControllerAdMob* AdsManager::firstNetwork() const {
    ControllerAdMob* controller = gameObject().getComponent<ControllerAdMob>();
    if (!controller) rl::logLine("AdsManager: no ControllerAdMob on " + gameObject().name());
    return controller;
}

ControllerPlacementAds* AdsManager::secondNetwork() const {
    ControllerPlacementAds* controller = gameObject().getComponent<ControllerPlacementAds>();
    if (!controller) rl::logLine("AdsManager: no ControllerPlacementAds on " + gameObject().name());
    return controller;
}

void AdsManager::ShowBannerAd() {
    if (ControllerAdMob* first = firstNetwork()) first->ShowBannerAd();
}

void AdsManager::HideBannerAd() {
    if (ControllerAdMob* first = firstNetwork()) first->HideBannerAd();
}

void AdsManager::ShowMediumRectangleAd() {
    if (ControllerAdMob* first = firstNetwork()) first->ShowMediumRectangleAd();
}

void AdsManager::HideMediumRectangleAd() {
    if (ControllerAdMob* first = firstNetwork()) first->HideMediumRectangleAd();
}

void AdsManager::ShowInterstitialAd() {
    ControllerAdMob* first = firstNetwork();
    ControllerPlacementAds* second = secondNetwork();
    // With either controller missing the request ends before alternate() runs, so the stored cycle
    // does not advance.
    if (!first || !second) return;
    // The lambdas hold raw controller pointers, which works because alternate() calls them before
    // it returns and keeps none of them.
    alternate(StaticKey::InterstitialAdCount,
              {[first] { return first->IsInterstitialAvalibal(); }, [first] { first->ShowInterstitialAd(); },
               [first] { first->RequestAndLoadInterstitialAd(); }},
              {[second] { return second->interstitialLoaded; }, [second] { second->ShowInterstitial(); },
               [second] { second->LoadInterstitialAds(); }});
}

void AdsManager::ShowRewardedVideoAd(RewardType rType) {
    // Recorded before anything is shown, because RewardedVideoSuccess() takes no argument and
    // finds the type only here. It changes even when the request then ends for want of a
    // controller.
    currentRewardType = rType;
    ControllerAdMob* first = firstNetwork();
    ControllerPlacementAds* second = secondNetwork();
    if (!first || !second) return;
    alternate(StaticKey::RewardedVideoAdCount,
              {[first] { return first->IsRewardedVideoLoaded(); }, [first] { first->ShowRewardedAd(); },
               [first] { first->RequestAndLoadRewardedAd(); }},
              {[second] { return second->rewardedVideoLoaded; }, [second] { second->ShowRewardedVideo(); },
               [second] { second->LoadRewardedVideoAds(); }});
}

void AdsManager::RewardedVideoSuccess() {
    switch (currentRewardType) {
    case RewardType::HealthPack: healPlayer(); break;
    case RewardType::AmmoPack: refillAmmo(); break;
    case RewardType::Medal:
        // The amount is read when the reward is paid, not when the video is requested, so changing
        // rewardAmount while a video plays changes the payout.
        if (GameEconomy::instance) GameEconomy::instance->AddMedal(rewardAmount);
        break;
    case RewardType::Cash:
        if (GameEconomy::instance) GameEconomy::instance->AddCash(rewardAmount);
        break;
    case RewardType::FreeGun:
        if (GameInventory::instance) {
            GameInventory::instance->RewardedVideoSuccess();
        } else {
            rl::logLine("AdsManager: a free-gun reward outside the inventory screen pays nothing");
        }
        break;
    // These types pay nothing. Free is also the initial value of currentRewardType, so by default
    // a report that arrives before any request pays nothing.
    case RewardType::NoReward:
    case RewardType::Free:
    case RewardType::Gun:
    case RewardType::Level: break;
    }
}

namespace {

// "Player", then its child `child`; null (with a log line) when either is missing.
rl::GameObject* playerPart(std::string_view child, std::string_view reward) {
    rl::GameObject* player = rl::world().find("Player");
    rl::GameObject* part = player ? player->findChild(child) : nullptr;
    if (!part) rl::logLine("AdsManager: no Player/" + std::string(child) + " here; the " + std::string(reward) + " reward pays nothing");
    return part;
}

} // namespace

// Each lookup passes null on to the next. A missing object is logged by playerPart(), while an
// object without a ShooterPlayer ends the reward silently.
void AdsManager::healPlayer() const {
    rl::GameObject* body = playerPart("FPS Player", "health");
    rl::ShooterPlayer* shooter = body ? body->getComponent<rl::ShooterPlayer>() : nullptr;
    if (shooter) shooter->HealPlayer(kHealthReward, false);
}

// The reward goes to the weapon in hand at the time of the report; with none in hand, nothing is
// changed or logged.
void AdsManager::refillAmmo() const {
    rl::GameObject* weapons = playerPart("FPS Weapons", "ammunition");
    rl::WeaponSet* set = weapons ? weapons->getComponent<rl::WeaponSet>() : nullptr;
    rl::Weapon* inHand = set ? set->current() : nullptr;
    // Replaces the count: a weapon holding more keeps only 300.
    if (inHand) inHand->ammo = kAmmoReward;
}

} // namespace ridgeline
