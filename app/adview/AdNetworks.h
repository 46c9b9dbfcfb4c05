#pragma once
// The simulated ad networks' side of the game's ad settings, as a real
// network's dashboard would hold them: the house-ad cards they serve
// (settings/house_ads.json), the second network's placements (the same
// identifiers the game's controller reads from settings/ad_networks.json),
// and banners that appear only when the game asks.
#include <string>

namespace rl {
class AdSystem;
}

namespace rl::app {

// False with a message when a file is unreadable or wrong: without cards the
// networks serve their own, without placements the second network serves
// nothing, as a misconfigured dashboard would.
bool configureAdNetworks(AdSystem& ads, const std::string& contentRoot, std::string& error);

} // namespace rl::app
