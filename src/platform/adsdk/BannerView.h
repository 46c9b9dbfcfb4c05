#pragma once
// A banner or medium rectangle of the first network: created with its ad unit,
// size and screen position, then loaded with a request.
//
// Once loaded it is on screen unless hidden (AdUnitSettings::bannersVisibleOnLoad
// decides where it starts); show() and hide() work before the load too and
// take effect when it completes. Each load that succeeds serves a new card and
// fires the loaded event, on the main loop. destroy() takes it off the screen
// for good; load results still on their way for it are then dropped with a
// log line only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdUnitTypes.h"
#include "platform/adsdk/HouseAdCatalog.h"

namespace rl {

class AdUnitSdk;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    using Handler = std::function<void()>;
    using ErrorHandler = std::function<void(const AdError&)>;

    // Made by AdUnitSdk::createBannerView.
    BannerView(AdUnitSdk& sdk, std::string adUnitId, AdSize size, AdPosition position, bool visible);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // Banner and medium rectangle by size; any other size counts as a banner.
    AdFormat format() const;
    ReferenceRect rect() const { return placeOnScreen(size_, position_); }

    void addLoadedHandler(Handler handler) { loaded_.push_back(std::move(handler)); }
    void addLoadFailedHandler(ErrorHandler handler) { loadFailed_.push_back(std::move(handler)); }

    void load(const AdRequest& request);
    void show();
    void hide();
    void destroy();

    bool isLoaded() const { return card_.has_value(); }
    bool isVisible() const { return overlay_ != 0; }
    bool destroyed() const { return destroyed_; }
    const std::optional<HouseAdCard>& card() const { return card_; }

private:
    friend class AdUnitSdk;
    // Main loop, from the SDK's delivery of a load result.
    void loadSucceeded(HouseAdCard card);
    void loadFailed(const AdError& error);
    void refreshScreen();

    AdUnitSdk& sdk_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool wantVisible_;
    bool destroyed_ = false;
    int overlay_ = 0; // the presenter's id while on screen
    std::optional<HouseAdCard> card_;
    std::vector<Handler> loaded_;
    std::vector<ErrorHandler> loadFailed_;
};

} // namespace rl
