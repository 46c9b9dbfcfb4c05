/*
 * Runs one network's banner, medium rectangle, interstitial, rewarded and app-open ads.
 * InitializeAds() must come first, since the request methods return at once while sdk_ is null.
 * When the SDK reports completion, HandleInitCompleteAction() requests one ad of each format.
 * Full-screen loads end in a callback that stores the ad and attaches its close handler, and the
 * show methods do nothing while no ad is held. SDK callbacks pass through handoff_, which
 * onDestroy() retires before it destroys the ads.
 */
#include "ads/ControllerAdMob.h"

#include "ads/AdsManager.h"
#include "ads/MainLoopHandoff.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdSystem.h"
#include "platform/adsdk/AdUnitSdk.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/FullScreenAd.h"
#include "platform/engine/Log.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(ControllerAdMob)

namespace {

void fire(const std::vector<rl::Listener>& event) { rl::invokeListeners(event); }

// The facade is looked up when the reward is reported, not when the video starts, since it may be
// absent by then.
void payReward() {
    if (AdsManager::instance) {
        AdsManager::instance->RewardedVideoSuccess();
    } else {
        rl::logLine("ControllerAdMob: a reward was earned with no ad facade to pay it");
    }
}

} // namespace

void ControllerAdMob::reflect(rl::TypeBuilder<ControllerAdMob>& t) {
    t.field("AdmobBanner_Key", &ControllerAdMob::AdmobBanner_Key)
        .field("AdmobMediumRectangle_Key", &ControllerAdMob::AdmobMediumRectangle_Key)
        .field("AdmobInterstitial_Key", &ControllerAdMob::AdmobInterstitial_Key)
        .field("AdmobRewarded_Key", &ControllerAdMob::AdmobRewarded_Key)
        .field("AdmobAppOpen_Key", &ControllerAdMob::AdmobAppOpen_Key)
        .field("requestKeyword", &ControllerAdMob::requestKeyword)
        .field("InterstitialOnAdClosedEvent", &ControllerAdMob::InterstitialOnAdClosedEvent)
        .field("RewardedOnAdClosedEvent", &ControllerAdMob::RewardedOnAdClosedEvent)
        .field("AppOpenOnAdClosedEvent", &ControllerAdMob::AppOpenOnAdClosedEvent)
        .field("BannerOnAdLoadedEvent", &ControllerAdMob::BannerOnAdLoadedEvent)
        .field("MediumRectangleOnAdLoadedEvent", &ControllerAdMob::MediumRectangleOnAdLoadedEvent)
        .field("OneTime", &ControllerAdMob::OneTime)
        .op("InitializeAds", &ControllerAdMob::InitializeAds)
        .op("RequestAndLoadBannerAd", &ControllerAdMob::RequestAndLoadBannerAd)
        .op("ShowBannerAd", &ControllerAdMob::ShowBannerAd)
        .op("HideBannerAd", &ControllerAdMob::HideBannerAd)
        .op("RequestAndLoadMediumRectangleAd", &ControllerAdMob::RequestAndLoadMediumRectangleAd)
        .op("ShowMediumRectangleAd", &ControllerAdMob::ShowMediumRectangleAd)
        .op("HideMediumRectangleAd", &ControllerAdMob::HideMediumRectangleAd)
        .op("HideMediumRectangleAdOneTime", &ControllerAdMob::HideMediumRectangleAdOneTime)
        .op("RequestAndLoadInterstitialAd", &ControllerAdMob::RequestAndLoadInterstitialAd)
        .op("ShowInterstitialAd", &ControllerAdMob::ShowInterstitialAd)
        .op("IsInterstitialAvalibal", &ControllerAdMob::IsInterstitialAvalibal)
        .op("RequestAndLoadRewardedAd", &ControllerAdMob::RequestAndLoadRewardedAd)
        .op("ShowRewardedAd", &ControllerAdMob::ShowRewardedAd)
        .op("IsRewardedVideoLoaded", &ControllerAdMob::IsRewardedVideoLoaded)
        .op("IsAppOpenAdAvailable", &ControllerAdMob::IsAppOpenAdAvailable)
        .op("RequestAndLoadAppOpenAd", &ControllerAdMob::RequestAndLoadAppOpenAd)
        .op("DestroyAppOpenAd", &ControllerAdMob::DestroyAppOpenAd)
        .op("ShowAppOpenAd", &ControllerAdMob::ShowAppOpenAd);
}

ControllerAdMob::ControllerAdMob() = default;

// A copy keeps the designer's settings; ad handles and the SDK link start afresh.
ControllerAdMob::ControllerAdMob(const ControllerAdMob& other)
    : rl::Component(other), AdmobBanner_Key(other.AdmobBanner_Key),
      AdmobMediumRectangle_Key(other.AdmobMediumRectangle_Key), AdmobInterstitial_Key(other.AdmobInterstitial_Key),
      AdmobRewarded_Key(other.AdmobRewarded_Key), AdmobAppOpen_Key(other.AdmobAppOpen_Key),
      requestKeyword(other.requestKeyword), InterstitialOnAdClosedEvent(other.InterstitialOnAdClosedEvent),
      RewardedOnAdClosedEvent(other.RewardedOnAdClosedEvent), AppOpenOnAdClosedEvent(other.AppOpenOnAdClosedEvent),
      BannerOnAdLoadedEvent(other.BannerOnAdLoadedEvent),
      MediumRectangleOnAdLoadedEvent(other.MediumRectangleOnAdLoadedEvent), OneTime(other.OneTime) {}

ControllerAdMob::~ControllerAdMob() = default;

void ControllerAdMob::onDestroy() {
    // Retired before the ads are destroyed, because posted work and guarded callbacks hold a raw
    // pointer to this controller. It is null when InitializeAds() never ran or found no network.
    if (handoff_) handoff_->retire();
    // The controller owns its ads: none outlives it on screen or in memory.
    if (bannerView) bannerView->destroy();
    if (mediumRectangle) mediumRectangle->destroy();
    if (interstitialAd) interstitialAd->destroy();
    if (rewardedAd) rewardedAd->destroy();
    DestroyAppOpenAd();
    // An id of 0 means there is no subscription. Clearing it afterwards keeps a repeated call from
    // unsubscribing twice.
    if (sdk_ && appStateSubscription_) sdk_->appStateNotifier().unsubscribe(appStateSubscription_);
    appStateSubscription_ = 0;
}

// Both the stamping and the checking of the app-open expiry read the time here, so the two are
// compared on one clock. The fallback serves calls made before InitializeAds() has set clock_.
rl::LocalClock::TimePoint ControllerAdMob::localNow() const {
    return clock_ ? clock_->now() : rl::LocalClock::Clock::now();
}

void ControllerAdMob::InitializeAds() {
    if (sdk_) {
        rl::logLine("ControllerAdMob: already initialized");
        return;
    }
    rl::AdSystem* system = rl::AdSystem::find();
    // sdk_ stays null on this path, so the request methods keep returning early, and a later
    // InitializeAds() call looks for the system again.
    if (!system) {
        rl::logLine("ControllerAdMob: no ad network is reachable; no ads this run");
        return;
    }
    // sdk_ and clock_ are borrowed from the AdSystem, which must outlive this controller. A set
    // sdk_ also marks initialization as done.
    sdk_ = &system->first();
    clock_ = &system->clock();
    // Created before the two registrations below because each captures a copy. The copies keep the
    // handoff alive after the controller has gone, which the raw self pointer cannot do for the
    // controller.
    handoff_ = std::make_shared<MainLoopHandoff>(sdk_->mainLoop());
    // Both callbacks run on the SDK's thread: they only hand work to the main loop.
    sdk_->initialize([handoff = handoff_, self = this](const rl::InitializationStatus& status) {
        // The status is copied into the posted work, because the reference need not be valid once
        // the SDK's callback has returned.
        handoff->post([self, status] { self->HandleInitCompleteAction(status); });
    });
    appStateSubscription_ = sdk_->appStateNotifier().subscribe([handoff = handoff_, self = this](rl::ApplicationState state) {
        handoff->post([self, state] { self->OnAppStateChanged(state); });
    });
}

// Fills every format once, so that later show calls have something to present. The reported status
// is not consulted.
void ControllerAdMob::HandleInitCompleteAction(const rl::InitializationStatus&) {
    RequestAndLoadBannerAd();
    RequestAndLoadMediumRectangleAd();
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadAppOpenAd();
}

rl::AdRequest ControllerAdMob::CreateAdRequest() const {
    return rl::AdRequest::Builder().addKeyword(requestKeyword).build();
}

// ---------------------------------------------------------------- banner and medium rectangle

std::shared_ptr<rl::BannerView> ControllerAdMob::createBanner(const std::string& unit, rl::AdSize size,
                                                              rl::AdPosition position,
                                                              std::vector<rl::Listener>* loadedEvent) {
    // Neither sdk_ nor handoff_ is tested here: callers check sdk_ first, and InitializeAds() sets
    // both in the same call.
    std::shared_ptr<rl::BannerView> view = sdk_->createBannerView(unit, size, position);
    // Attached before load(), so that a load finishing quickly still reaches the listeners.
    // loadedEvent points to a member of this controller, so it is valid only as long as the
    // controller is.
    view->addLoadedHandler(handoff_->guard([loadedEvent] { fire(*loadedEvent); }));
    view->load(CreateAdRequest());
    return view;
}

void ControllerAdMob::RequestAndLoadBannerAd() {
    if (!sdk_) return;
    // The old banner is destroyed before its pointer is overwritten, because afterwards this class
    // has no way to reach it and take it off the screen.
    if (bannerView) bannerView->destroy();
    bannerView = createBanner(AdmobBanner_Key, rl::AdSize::banner(), rl::AdPosition::TopRight, &BannerOnAdLoadedEvent);
}

// A call made before the banner exists is dropped and not remembered for when it is created.
void ControllerAdMob::ShowBannerAd() {
    if (bannerView) bannerView->show();
}

void ControllerAdMob::HideBannerAd() {
    if (bannerView) bannerView->hide();
}

void ControllerAdMob::RequestAndLoadMediumRectangleAd() {
    if (!sdk_) return;
    if (mediumRectangle) mediumRectangle->destroy();
    mediumRectangle = createBanner(AdmobMediumRectangle_Key, rl::AdSize::mediumRectangle(), rl::AdPosition::BottomRight,
                                   &MediumRectangleOnAdLoadedEvent);
}

void ControllerAdMob::ShowMediumRectangleAd() {
    if (mediumRectangle) mediumRectangle->show();
}

void ControllerAdMob::HideMediumRectangleAd() {
    if (mediumRectangle) mediumRectangle->hide();
}

void ControllerAdMob::HideMediumRectangleAdOneTime() {
    // OneTime is cleared only after a rectangle has really been hidden, so a call that comes
    // before one exists does not use up the single hide.
    if (!mediumRectangle || !OneTime) return;
    mediumRectangle->hide();
    OneTime = false;
}

// ---------------------------------------------------------------- interstitial

void ControllerAdMob::RequestAndLoadInterstitialAd() {
    if (!sdk_) return;
    // The old ad is given up before the new load starts, so IsInterstitialAvalibal() is false
    // until the callback stores a replacement.
    if (interstitialAd) {
        interstitialAd->destroy();
        interstitialAd.reset();
    }
    sdk_->loadInterstitial(AdmobInterstitial_Key, CreateAdRequest(),
                           handoff_->guard([this](std::shared_ptr<rl::InterstitialAd> ad,
                                                  const std::optional<rl::AdError>& error) {
                               // A failed load leaves no interstitial and starts no retry. The
                               // next attempt comes from a caller, such as the facade when it
                               // finds this network not ready.
                               if (!ad || error) return;
                               interstitialAd = ad;
                               // Closing only notifies the listeners; the ad stays held until the
                               // next request replaces it, and no new load starts here.
                               ad->addClosedHandler(handoff_->guard([this] { fire(InterstitialOnAdClosedEvent); }));
                           }));
}

void ControllerAdMob::ShowInterstitialAd() {
    if (IsInterstitialAvalibal()) interstitialAd->show();
}

bool ControllerAdMob::IsInterstitialAvalibal() const { return interstitialAd && interstitialAd->canShow(); }

// ---------------------------------------------------------------- rewarded video

void ControllerAdMob::RequestAndLoadRewardedAd() {
    if (!sdk_) return;
    // A rewarded ad held from before stays until a new one replaces it.
    sdk_->loadRewarded(AdmobRewarded_Key, CreateAdRequest(),
                       handoff_->guard([this](std::shared_ptr<rl::RewardedAd> ad, const std::optional<rl::AdError>& error) {
                           // Returning here keeps the earlier rewarded ad, whereas a failed
                           // interstitial load leaves none.
                           if (!ad || error) return;
                           rewardedAd = ad;
                           ad->addClosedHandler(handoff_->guard([this] { fire(RewardedOnAdClosedEvent); }));
                       }));
}

// A reported reward goes through payReward() to the facade, which pays the type recorded by its
// latest rewarded request. The close handler is separate, so closing the video pays nothing by
// itself.
void ControllerAdMob::ShowRewardedAd() {
    if (!rewardedAd) return;
    // What the network says the reward is worth is ignored: the facade decides what is paid.
    rewardedAd->show(handoff_->guard([](const rl::Reward&) { payReward(); }));
}

bool ControllerAdMob::IsRewardedVideoLoaded() const { return rewardedAd && rewardedAd->canShow(); }

// ---------------------------------------------------------------- app-open ad

bool ControllerAdMob::IsAppOpenAdAvailable() const {
    // The expiry is tested for presence before it is dereferenced, so the order of these
    // conditions matters. The comparison is strict: at the exact expiry time the ad already counts
    // as unavailable.
    return appOpenAd && appOpenAd->canShow() && appOpenExpireTime && localNow() < *appOpenExpireTime;
}

void ControllerAdMob::OnAppStateChanged(rl::ApplicationState state) {
    appState_ = state;
    // Coming to the foreground is what presents this ad. If none is held or it has expired,
    // ShowAppOpenAd() does nothing and requests no replacement.
    if (state == rl::ApplicationState::Foreground) ShowAppOpenAd();
}

void ControllerAdMob::RequestAndLoadAppOpenAd() {
    if (!sdk_) return;
    if (appOpenAd) DestroyAppOpenAd();
    sdk_->loadAppOpen(AdmobAppOpen_Key, rl::ScreenOrientation::Portrait, CreateAdRequest(),
                      handoff_->guard([this](std::shared_ptr<rl::AppOpenAd> ad, const std::optional<rl::AdError>& error) {
                          if (!ad || error) return;
                          appOpenAd = ad;
                          // The lifetime runs from the end of the load, not from the request. The
                          // cast turns the timeout into the clock's own tick type, so that the sum
                          // can be stored as a time point.
                          appOpenExpireTime = localNow() + std::chrono::duration_cast<rl::LocalClock::Clock::duration>(APPOPEN_TIMEOUT);
                          ad->addClosedHandler(handoff_->guard([this] { fire(AppOpenOnAdClosedEvent); }));
                      }));
}

// Clearing the pointer makes a second call do nothing. The expiry time is left as it was, which
// has no effect while appOpenAd is null, and the next successful load overwrites it.
void ControllerAdMob::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->destroy();
    appOpenAd.reset();
}

void ControllerAdMob::ShowAppOpenAd() {
    if (IsAppOpenAdAvailable()) appOpenAd->show();
}

} // namespace ridgeline
