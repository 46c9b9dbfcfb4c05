#pragma once
// The ad facade: every ad the game asks for goes through here.
//
// - Consent: on its first frame the facade freezes the game's clock and shows
//   the consent screen until the player accepts (stored for good in
//   AcceptPolicy); with consent it starts both networks and shows the
//   loading screen. No network is started, and no ad requested, before consent.
// - Banner and medium rectangle: forwarded to the first network.
// - Interstitials and rewarded videos: two requests out of every three go to
//   the first network, the third to the second, each with the other network
//   as fallback. The position in each cycle is stored (InterstitialAdCount,
//   RewardedVideoAdCount), so the alternation goes on across launches.
// - Rewards: ShowRewardedVideoAd remembers what the video pays; a network's
//   reward report (RewardedVideoSuccess) pays it.
//
// The facade, ControllerAdMob and ControllerPlacementAds sit on one object of
// the start-up scene, kept alive for the whole run; a copy arriving with a
// later scene destroys its own object. The facade holds no references to the
// controllers: each call looks them up on its own object.
#include <cstdint>

#include "menu/MenuLinks.h"
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class ControllerAdMob;
class ControllerPlacementAds;

class AdsManager : public rl::Component {
    RL_COMPONENT(AdsManager)
public:
    // What a rewarded video pays when its network reports the reward.
    enum class RewardType : std::int32_t {
        NoReward = 0,
        HealthPack = 1, // heals the level's player by 300
        AmmoPack = 2,   // the weapon in hand carries exactly 300 rounds
        FreeGun = 3,    // the inventory's video unlock
        Free = 4,
        Cash = 5,       // rewardAmount cash
        Medal = 6,      // rewardAmount medals
        Gun = 7,
        Level = 8,
    };

    static inline rl::Ref<AdsManager> instance;

    // What a Cash or Medal reward pays; callers set it before they ask.
    int rewardAmount = 50;
    RewardType currentRewardType = RewardType::Free;
    rl::Ref<rl::GameObject> _Loading_Screen;
    rl::Ref<rl::GameObject> _GDPR_Screen;
    // Build settings: the privacy-policy page's host (settings/links.json).
    MenuLinks links;

    static constexpr float kHealthReward = 300.0f;
    static constexpr int kAmmoReward = 300;

    // --- Consent (the consent screen's two buttons).
    void AcceptPolicy();
    void PrivacyPolicy();
    // Starts both networks; once per launch.
    void SetUpAdvertisment();

    // --- Requests.
    void ShowBannerAd();
    void HideBannerAd();
    void ShowMediumRectangleAd();
    void HideMediumRectangleAd();
    void ShowInterstitialAd();
    void ShowRewardedVideoAd(RewardType rType);

    // --- Reward reports from the networks.
    void RewardedVideoSuccess();
    void RewardedVideoFailed() {}

    // The controllers on this object; null (with a log line) when missing.
    ControllerAdMob* firstNetwork() const;
    ControllerPlacementAds* secondNetwork() const;

    static void reflect(rl::TypeBuilder<AdsManager>& t);

protected:
    void onCreate() override;
    void onStart() override;

private:
    void showConsentOrLoading(bool accepted);
    void healPlayer() const;
    void refillAmmo() const;

    bool ownsInstance_ = false;
    bool networksStarted_ = false;
};

RL_ENUM(AdsManager::RewardType, {{"NoReward", AdsManager::RewardType::NoReward},
                                 {"HealthPack", AdsManager::RewardType::HealthPack},
                                 {"AmmoPack", AdsManager::RewardType::AmmoPack},
                                 {"FreeGun", AdsManager::RewardType::FreeGun},
                                 {"Free", AdsManager::RewardType::Free},
                                 {"Cash", AdsManager::RewardType::Cash},
                                 {"Medal", AdsManager::RewardType::Medal},
                                 {"Gun", AdsManager::RewardType::Gun},
                                 {"Level", AdsManager::RewardType::Level}})

} // namespace ridgeline
