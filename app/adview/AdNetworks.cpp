/*
 * Reads two JSON settings files and hands their contents to an AdSystem: the house-ad cards go
 * into its catalog, the placements into its second network. Both readers report trouble by
 * throwing ContentError, and configureAdNetworks() catches them separately, so a bad card file
 * does not stop the placements from being defined. The messages are joined in the caller's error
 * string, and whether that string is empty is also the return value.
 */
#include "adview/AdNetworks.h"

#include <memory>
#include <vector>

#include "platform/adsdk/AdSystem.h"
#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/JsonDocument.h"

namespace rl::app {

namespace {

// CONTENT/settings/house_ads.json: the cards both networks serve. Throws ContentError.
std::vector<HouseAdCard> houseAds(const std::string& file) {
    const std::unique_ptr<JsonDocument> doc = JsonDocument::load(file);
    const Json& root = doc->root();
    if (!root.is_array() || root.empty()) doc->fail(root, "expected a list of house-ad cards");
    const auto& topics = static_cast<const EnumType&>(valueTypeOf<HouseAdTopic>());
    std::vector<HouseAdCard> cards;
    for (const Json& entry : root) {
        // The key must be known to exist before entry[field] is read, since a const JSON object
        // cannot add a missing one. The read below relies on fail() not returning.
        auto text = [&](const char* field) {
            if (!entry.is_object() || !entry.contains(field) || !entry[field].is_string()) {
                doc->fail(entry, std::string("a house-ad card needs the text \"") + field + "\"");
            }
            return entry[field].get<std::string>();
        };
        HouseAdCard card;
        int topic = 0;
        // Names are resolved through the enum's reflection, but the list in the message is written
        // by hand and has to follow when a topic is added.
        if (!topics.valueOf(text("topic"), topic)) {
            doc->fail(entry["topic"], "no house-ad topic '" + text("topic") + "' (Mode, Weapon, PromotedGame)");
        }
        card.topic = static_cast<HouseAdTopic>(topic);
        card.title = text("title");
        card.body = text("body");
        card.callToAction = text("callToAction");
        cards.push_back(std::move(card));
    }
    return cards;
}

// CONTENT/settings/ad_networks.json: the second network's placements, as
// the game's controller is given them. Returns how many. Throws ContentError.
int definePlacements(PlacementSdk& network, const std::string& file) {
    const std::unique_ptr<JsonDocument> doc = JsonDocument::load(file);
    int defined = 0;
    auto define = [&](const Json& entry, const char* field, PlacementKind kind) {
        // A missing or non-text identifier is skipped without an error and not counted, so one
        // entry may define both kinds, one or neither.
        if (!entry.contains(field) || !entry[field].is_string()) return;
        network.definePlacement(entry[field].get<std::string>(), kind);
        ++defined;
    };
    if (doc->root().is_array()) {
        for (const Json& entry : doc->root()) {
            if (!entry.is_object() || entry.value("type", "") != "ControllerPlacementAds") continue;
            define(entry, "placementInterstitialId", PlacementKind::Interstitial);
            define(entry, "placementRewardedVideoId", PlacementKind::Rewarded);
        }
    }
    return defined;
}

} // namespace

bool configureAdNetworks(AdSystem& ads, const std::string& contentRoot, std::string& error) {
    // Banners stay off the screen until the game shows them (the menu does).
    ads.first().settings().bannersVisibleOnLoad = false;
    error.clear();
    try {
        // houseAds() finishes before the assignment starts, so when it throws the catalog keeps
        // what it had.
        ads.catalog() = HouseAdCatalog(houseAds(contentRoot + "/settings/house_ads.json"));
    } catch (const ContentError& e) {
        error = std::string(e.what()) + " (the networks serve their own cards)";
    }
    const std::string file = contentRoot + "/settings/ad_networks.json";
    try {
        // A readable file that defines nothing is an error too. If the cards failed as well, the
        // two messages are joined with "; ".
        if (definePlacements(ads.second(), file) == 0) {
            if (!error.empty()) error += "; ";
            error += file + ": no ControllerPlacementAds placements; the second ad network has nothing to serve";
        }
    } catch (const ContentError& e) {
        if (!error.empty()) error += "; ";
        error += e.what();
    }
    return error.empty();
}

} // namespace rl::app
