#pragma once
// Values the first network's SDK (AdUnitSdk) passes in and out: banner sizes
// and positions, orientations, errors, rewards, the initialization status and
// the application's foreground state.
#include <string>

#include "platform/adsdk/AdScreen.h"
#include "platform/reflect/TypeOf.h"

namespace rl {

// Banner sizes in reference pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize banner() { return {320, 50}; }
    static constexpr AdSize mediumRectangle() { return {300, 250}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
RL_ENUM(AdPosition, {{"Top", AdPosition::Top},
                     {"Bottom", AdPosition::Bottom},
                     {"TopLeft", AdPosition::TopLeft},
                     {"TopRight", AdPosition::TopRight},
                     {"BottomLeft", AdPosition::BottomLeft},
                     {"BottomRight", AdPosition::BottomRight},
                     {"Center", AdPosition::Center}})

// Where a banner of `size` sits on the reference screen.
ReferenceRect placeOnScreen(AdSize size, AdPosition position);

enum class ScreenOrientation { Portrait, Landscape };
RL_ENUM(ScreenOrientation, {{"Portrait", ScreenOrientation::Portrait}, {"Landscape", ScreenOrientation::Landscape}})

enum class AdErrorCode {
    NoFill,           // the network had no ad for the request
    InvalidRequest,   // e.g. an empty ad unit identifier
    NetworkError,
    InternalError,
    AlreadyShown,     // a full-screen ad shows once
    AnotherAdShowing, // full-screen ads are not stacked
    Expired,          // an app-open ad past its lifetime
};
RL_ENUM(AdErrorCode, {{"NoFill", AdErrorCode::NoFill},
                      {"InvalidRequest", AdErrorCode::InvalidRequest},
                      {"NetworkError", AdErrorCode::NetworkError},
                      {"InternalError", AdErrorCode::InternalError},
                      {"AlreadyShown", AdErrorCode::AlreadyShown},
                      {"AnotherAdShowing", AdErrorCode::AnotherAdShowing},
                      {"Expired", AdErrorCode::Expired}})

struct AdError {
    AdErrorCode code = AdErrorCode::InternalError;
    std::string message;
};

// What the network says a watched rewarded ad is worth.
struct Reward {
    std::string type = "coins";
    double amount = 10.0;
};

struct InitializationStatus {
    bool ready = true;
    std::string description; // per adapter, one line
};

enum class ApplicationState { Foreground, Background };
RL_ENUM(ApplicationState, {{"Foreground", ApplicationState::Foreground}, {"Background", ApplicationState::Background}})

} // namespace rl
