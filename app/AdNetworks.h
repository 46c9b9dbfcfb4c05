#pragma once
// The simulated ad networks' side of the game's ad settings, as a real
// network's dashboard would hold them: the second network knows the game's
// placements (the same identifiers the game's controller reads from
// settings/ad_networks.json), and banners appear only when the game asks.
#include <string>

namespace rl {
class AdSystem;
}

namespace rl::app {

// Reads CONTENT/settings/ad_networks.json. False with a message when the
// file is unreadable or names no placements; the networks then serve nothing
// on the second network, as a misconfigured dashboard would.
bool configureAdNetworks(AdSystem& ads, const std::string& contentRoot, std::string& error);

} // namespace rl::app
