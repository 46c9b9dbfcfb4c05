// The simulated networks set up from the game's ad settings, as the app does
// at boot: the shipped files, and files a designer got wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "adview/AdNetworks.h"
#include "platform/adsdk/AdSdkTypes.h"
#include "platform/adsdk/AdSystem.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;
using app::configureAdNetworks;

// Each test configures a new AdSystem from a settings folder of its own on disk, removed again
// afterwards.
class AdNetworksTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerAdSdkTypes();
        // The process id keeps test processes that run at the same time out of each other's files.
        root = fs::temp_directory_path() / ("ridgeline-adnetworks-" + std::to_string(::getpid()));
        fs::create_directories(root / "settings");
    }
    void TearDown() override { fs::remove_all(root); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends.
    // Writing the same name again replaces the old text.
    void write(const std::string& name, const std::string& text) const { std::ofstream(root / "settings" / name) << text; }

    fs::path root;
    AdSystem ads;
};

TEST_F(AdNetworksTest, TheShippedSettingsGiveTheCardsAndPlacementsTheGameUses) {
    std::string error;
    ASSERT_TRUE(configureAdNetworks(ads, RIDGELINE_CONTENT_DIR, error)) << error;
    EXPECT_FALSE(ads.first().settings().bannersVisibleOnLoad);
    EXPECT_GE(ads.catalog().cards().size(), 6u);
    for (const HouseAdCard& card : ads.catalog().cards()) {
        EXPECT_FALSE(card.title.empty());
        EXPECT_FALSE(card.callToAction.empty());
    }
    EXPECT_EQ(ads.second().placementKind("Interstitial_Ridgeline"), PlacementKind::Interstitial);
    EXPECT_EQ(ads.second().placementKind("Rewarded_Ridgeline"), PlacementKind::Rewarded);
}

TEST_F(AdNetworksTest, CardsAndPlacementsComeFromTheFilesAsWritten) {
    write("house_ads.json", R"([ { "topic": "Weapon", "title": "Titan .50", "body": "Long reach.", "callToAction": "See" } ])");
    // Entries are told apart by their "type". The first one's value "b" must not turn into a
    // placement, which the last check of this test looks at.
    write("ad_networks.json", R"([ { "type": "ControllerAdMob", "AdmobBanner_Key": "b" },
        { "type": "ControllerPlacementAds", "placementInterstitialId": "I-1", "placementRewardedVideoId": "R-1" } ])");
    std::string error;
    ASSERT_TRUE(configureAdNetworks(ads, root.string(), error)) << error;
    // The single card of the file replaces the built-in cards rather than joining them.
    ASSERT_EQ(ads.catalog().cards().size(), 1u);
    EXPECT_EQ(ads.catalog().cards()[0].topic, HouseAdTopic::Weapon);
    EXPECT_EQ(ads.catalog().cards()[0].title, "Titan .50");
    EXPECT_EQ(ads.second().placementKind("I-1"), PlacementKind::Interstitial);
    EXPECT_EQ(ads.second().placementKind("R-1"), PlacementKind::Rewarded);
    // An unknown identifier gives an empty optional.
    EXPECT_FALSE(ads.second().placementKind("b"));
}

// Each row spoils one of the two files and leaves the other good, then checks both the message and
// that the good file took effect.
TEST_F(AdNetworksTest, AWrongFileIsReportedWithItsPlaceAndTheRestStillApplies) {
    // A null text means that this file is the good one.
    struct Case {
        const char* houseAds;
        const char* networks;
        const char* message;
    };
    // The place is line and column, both counted from 1: in the first row the bracket is column 1,
    // the brace column 3 and the quote that opens "topic" column 5, hence 1:5. The second row's
    // card simply lacks its callToAction.
    const Case cases[] = {
        {"[ { \"topic\": \"Car\", \"title\": \"t\", \"body\": \"b\", \"callToAction\": \"c\" } ]", nullptr,
         "house_ads.json:1:5: no house-ad topic 'Car'"},
        {"[ { \"topic\": \"Mode\", \"title\": \"t\", \"body\": \"b\" } ]", nullptr, "needs the text \"callToAction\""},
        {"[]", nullptr, "expected a list of house-ad cards"},
        {nullptr, "[ { \"type\": \"ControllerAdMob\" } ]", "no ControllerPlacementAds placements"},
        {nullptr, "[ { \"type\": ", "ad_networks.json:1:"},
    };
    const char* goodCards = R"([ { "topic": "Mode", "title": "t", "body": "b", "callToAction": "c" } ])";
    const char* goodNetworks = R"([ { "type": "ControllerPlacementAds", "placementInterstitialId": "I-1" } ])";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new system for each row, so nothing applied by an earlier row can make a later check
        // pass.
        AdSystem fresh;
        // Both files are written again each time, which also undoes the bad text of the row
        // before.
        write("house_ads.json", c.houseAds ? c.houseAds : goodCards);
        write("ad_networks.json", c.networks ? c.networks : goodNetworks);
        // Has to be counted before configuring, as the built-in number to compare with.
        const std::size_t ownCards = fresh.catalog().cards().size();
        std::string error;
        EXPECT_FALSE(configureAdNetworks(fresh, root.string(), error));
        EXPECT_THAT(error, ::testing::HasSubstr(c.message));
        if (c.houseAds) {
            EXPECT_EQ(fresh.catalog().cards().size(), ownCards) << "a wrong card list leaves the networks' own";
            EXPECT_EQ(fresh.second().placementKind("I-1"), PlacementKind::Interstitial) << "the placements still apply";
        } else {
            // One is the size of the good list, so the built-in cards have been replaced although
            // the call as a whole failed.
            EXPECT_EQ(fresh.catalog().cards().size(), 1u) << "the cards still apply";
        }
    }
}

} // namespace
} // namespace rl::test
