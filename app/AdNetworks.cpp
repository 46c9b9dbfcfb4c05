/*
 * Gives the second ad network the placement ids found in the ad settings JSON, and answers false
 * with a message when loading throws ContentError or no id turns up.
 */
#include "AdNetworks.h"

#include "platform/adsdk/AdSystem.h"
#include "platform/reflect/JsonDocument.h"

namespace rl::app {

bool configureAdNetworks(AdSystem& ads, const std::string& contentRoot, std::string& error) {
    // Banners stay off the screen until the game shows them (the menu does).
    ads.first().settings().bannersVisibleOnLoad = false;

    const std::string file = contentRoot + "/settings/ad_networks.json";
    try {
        const std::unique_ptr<JsonDocument> doc = JsonDocument::load(file);
        const Json& root = doc->root();
        int defined = 0;
        // Takes an id only when the field is present and a string, and counts it. An entry with
        // both ids adds two to defined, an entry with one still adds one.
        auto define = [&](const Json& entry, const char* field, PlacementKind kind) {
            if (!entry.contains(field) || !entry[field].is_string()) return;
            ads.second().definePlacement(entry[field].get<std::string>(), kind);
            ++defined;
        };
        if (root.is_array()) {
            for (const Json& entry : root) {
                // is_object() is tested first, so value() is only reached on objects; an entry
                // without a type reads as "" and is skipped.
                if (!entry.is_object() || entry.value("type", "") != "ControllerPlacementAds") continue;
                define(entry, "placementInterstitialId", PlacementKind::Interstitial);
                define(entry, "placementRewardedVideoId", PlacementKind::Rewarded);
            }
        }
        // A root that is not an array ends here too, as nothing was counted.
        if (defined == 0) {
            error = file + ": no ControllerPlacementAds placements; the second ad network has nothing to serve";
            return false;
        }
        return true;
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
}

} // namespace rl::app
