#pragma once
// Shows or hides the banner ad when its object becomes active: a level scene
// carries one with showBanner false, so the banner the menu put up does not
// cover the level's controls. Without a facade it does nothing.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class BannerAdSwitch : public rl::Component {
    RL_COMPONENT(BannerAdSwitch)
public:
    bool showBanner = false;

    static void reflect(rl::TypeBuilder<BannerAdSwitch>& t) { t.field("showBanner", &BannerAdSwitch::showBanner); }

protected:
    void onEnable() override;
};

} // namespace ridgeline
