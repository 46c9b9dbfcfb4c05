// The cross-promotion banner: its rotation on the scaled clock, the tap that
// opens the game on show, and a banner with nothing to promote.
#include <string>
#include <utility>
#include <vector>

#include "MenuFixture.h"
#include "menu/BannerAd.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAutomation.h"

namespace ridgeline::test {
namespace {

// Runs a BannerAd in a small startup scene and follows which game it shows as time passes. The
// link and picture names are made from an entry's number, both when the scene is written and when
// it is checked, so a link paired with the wrong picture is noticed. Each test calls banner()
// first and then runs a frame, because the first game appears only on that frame. One frame is
// half a second of game time.
std::string link(int i) { return "https://games.example/promo-" + std::to_string(i); }
std::string sprite(int i) { return "promo/test-" + std::to_string(i); }

class BannerAdTest : public MenuTest {
protected:
    // Writes the scene with the given number of entries, putting a comma before each but the
    // first, so zero gives a valid empty list. It loads the scene but runs no frame.
    void banner(int games) {
        std::string list;
        for (int i = 0; i < games; ++i) {
            list += std::string(i ? ", " : "") + R"({ "gameLink": ")" + link(i) + R"(", "gameSprite": ")" + sprite(i) + R"(" })";
        }
        canvasScene("Startup", R"({ "name": "Banner", "components": [
            { "type": "RectTransform", "sizeDelta": [512, 128] }, { "type": "Image", "sprite": "white" }, { "type": "Button" },
            { "type": "BannerAd", "_gameInfo": [ )" + list + " ] } ] }");
        load("Startup");
        ad = &component<BannerAd>("Canvas/Banner");
        image = &component<rl::ui::Image>("Canvas/Banner");
    }
    // The entry on show, checked for agreement between position, link and picture.
    int shown() const {
        const int i = ad->currentIndex;
        EXPECT_EQ(ad->gameLink, link(i));
        EXPECT_EQ(image->sprite, sprite(i));
        return i;
    }
    rl::Ref<BannerAd> ad;
    rl::Ref<rl::ui::Image> image;
};

TEST_F(BannerAdTest, ThreeGamesShowOneTwoZeroOneEveryThreeSecondsAndATapOpensTheOneOnShow) {
    banner(3);
    EXPECT_EQ(ad->gameLink, "") << "nothing is on show before the first frame";
    frames();
    EXPECT_EQ(ad->gameImage.get(), image.get()) << "the banner's picture is its own object's image";

    // (seconds after the first frame, entry shown), sampled every half second.
    std::vector<std::pair<double, int>> changes{{0.0, shown()}};
    const double start = world.time().time;
    while (world.time().time - start < 10.0) {
        frames();
        if (shown() != changes.back().second) changes.emplace_back(world.time().time - start, shown());
    }
    // The position moves on before a game is shown, so the first frame shows entry 1, not 0. The
    // times can be compared exactly because sums of half seconds have no rounding error in a
    // double.
    const std::vector<std::pair<double, int>> expected{{0.0, 1}, {3.0, 2}, {6.0, 0}, {9.0, 1}};
    EXPECT_EQ(changes, expected);

    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_EQ(rl::uiClick(ad->gameObject()), "");
        EXPECT_EQ(rl::AppServices::instance().lastUrl(), link(shown()));
        // Six half-second frames make up one three-second turn, so the second tap has to open a
        // different link from the first.
        frames(6); // on to the next game
    }
}

TEST_F(BannerAdTest, OneGameIsShownThroughout) {
    banner(1);
    // Twenty frames are ten seconds, enough for three turns; with one game each turn wraps from 0
    // back to 0.
    for (int i = 0; i < 20; ++i) {
        frames();
        ASSERT_EQ(shown(), 0) << "after " << i + 1 << " frames";
    }
}

TEST_F(BannerAdTest, GetIndexAdvancesThePositionOnlyAndWraps) {
    banner(2);
    frames();
    ASSERT_EQ(shown(), 1);
    // From position 1 of two games the next is 2, which wraps to 0; the second call below goes on
    // to 1.
    EXPECT_EQ(ad->GetIndex(), 0);
    EXPECT_EQ(ad->currentIndex, 0);
    EXPECT_EQ(ad->gameLink, link(1)) << "link and picture stay on the game shown";
    EXPECT_EQ(image->sprite, sprite(1));
    EXPECT_EQ(ad->GetIndex(), 1);
}

TEST_F(BannerAdTest, APositionSetOutOfRangeStartsTheRotationOver) {
    banner(3);
    frames();
    // One value below the range, the first one past the end of three games, and one far beyond it.
    for (int outside : {-7, 3, 40}) {
        ad->currentIndex = outside;
        ad->UpdateGameLink();
        EXPECT_EQ(shown(), 0) << outside;
    }
}

TEST_F(BannerAdTest, WithNoGamesTheBannerHidesAndNothingIndexesTheEmptyList) {
    banner(0);
    frames(8);
    EXPECT_FALSE(ad->gameObject().activeSelf());
    EXPECT_EQ(ad->gameLink, "");
    // These are called directly because the hidden banner no longer gets frames of its own; each
    // has to cope with the empty list.
    ad->UpdateGameLink();
    EXPECT_EQ(ad->GetIndex(), 0);
    ad->GoToGameLink();
    EXPECT_EQ(rl::AppServices::instance().lastUrl(), "") << "an empty link opens nothing";
    EXPECT_EQ(image->sprite, "white");
}

} // namespace
} // namespace ridgeline::test
