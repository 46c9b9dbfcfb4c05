// The one mapping from the ads' reference screen to the window, on the window
// shapes phones and desktops have, and what taps on the laid-out ads hit.
#include <gtest/gtest.h>

#include <string>

#include "RectCentre.h"
#include "adview/AdScreenLayout.h"
#include "platform/adsdk/AdPresenter.h"
#include "platform/adsdk/AdUnitTypes.h"

namespace rl::test {
namespace {

using app::AdHit;
using app::AdScreenMapping;
using app::AdTarget;

// Compares with a small tolerance, since scales such as 2/3 have no exact float value.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}


// The scale is the smaller of width / 1920 and height / 1080, and each rectangle keeps its
// distance to the window edge it touches on the reference screen.
TEST(AdScreenMapping, BannersAndMediumRectanglesStayInTheirCornersOnEveryWindowShape) {
    const ReferenceRect banner = placeOnScreen(AdSize::banner(), AdPosition::TopRight);
    const ReferenceRect mrec = placeOnScreen(AdSize::mediumRectangle(), AdPosition::BottomRight);
    // The scale of a 720-pixel-high window, 720 / 1080.
    const float third = 2.0f / 3.0f;
    // The expected rectangles are worked out by hand. At 2400x1080 the scale is 1 and 480 pixels
    // are left over, so the banner moves from x 1600 to 2080. At 1024x768 the width gives 0.533
    // and the height 0.711; the smaller one counts, and the medium rectangle is 300 * 0.533 = 160
    // wide.
    const struct {
        const char* name;
        glm::vec2 window;
        Rect banner, mrec;
    } cases[] = {
        {"16:9 reference", {1920, 1080}, {1600, 0, 320, 50}, {1620, 830, 300, 250}},
        {"16:9 720p", {1280, 720}, {1280 - 320 * third, 0, 320 * third, 50 * third},
         {1280 - 300 * third, 720 - 250 * third, 300 * third, 250 * third}},
        // 20:9: the height matches, the extra width goes between the corners.
        {"20:9 1080", {2400, 1080}, {2080, 0, 320, 50}, {2100, 830, 300, 250}},
        {"20:9 720", {1600, 720}, {1600 - 320 * third, 0, 320 * third, 50 * third},
         {1600 - 300 * third, 720 - 250 * third, 300 * third, 250 * third}},
        {"19.5:9 1440", {3120, 1440}, {3120 - 320 * 4 / 3.0f, 0, 320 * 4 / 3.0f, 50 * 4 / 3.0f},
         {3120 - 400, 1440 - 250 * 4 / 3.0f, 400, 250 * 4 / 3.0f}},
        // Narrower than 16:9 the width decides, so the reference screen still fits.
        {"4:3 desktop", {1024, 768}, {1024 - 320 * 0.5333333f, 0, 320 * 0.5333333f, 50 * 0.5333333f},
         {1024 - 160, 768 - 250 * 0.5333333f, 160, 250 * 0.5333333f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AdScreenMapping mapping(c.window);
        expectRect(mapping.toWindow(banner), c.banner);
        expectRect(mapping.toWindow(mrec), c.mrec);
    }
}

TEST(AdScreenMapping, OtherPositionsKeepTheirEdgeOrStayCentred) {
    // Scale 1 with 480 pixels of extra width. Left positions get none of it and centred ones half:
    // 800 + 240 = 1040.
    const AdScreenMapping wide({2400, 1080});
    const AdSize size = AdSize::banner();
    expectRect(wide.toWindow(placeOnScreen(size, AdPosition::TopLeft)), {0, 0, 320, 50});
    expectRect(wide.toWindow(placeOnScreen(size, AdPosition::Top)), {1040, 0, 320, 50});
    expectRect(wide.toWindow(placeOnScreen(size, AdPosition::Bottom)), {1040, 1030, 320, 50});
    expectRect(wide.toWindow(placeOnScreen(size, AdPosition::Center)), {1040, 515, 320, 50});
    // A rect near but off the right edge keeps its margin to it.
    expectRect(wide.toWindow({1580, 20, 320, 50}), {2060, 20, 320, 50});
    // On a tall window the bottom edge is the window's, not the reference's.
    const AdScreenMapping tall({1024, 768});
    const Rect bottom = tall.toWindow(placeOnScreen(size, AdPosition::BottomLeft));
    EXPECT_NEAR(bottom.y + bottom.height, 768.0f, 0.01f);
    EXPECT_NEAR(bottom.x, 0.0f, 0.01f);
}

// Asks the presenter for its state, lays it out for a window and tests a point against it, without
// drawing or real input.
class AdHitTest : public ::testing::Test {
protected:
    // Keeps an ad up while a test advances its time.
    void SetUp() override { presenter.settings().autoComplete = false; }

    void showFullScreen(AdFormat format) {
        FullScreenShow show;
        show.format = format;
        show.card = {HouseAdTopic::Weapon, "Anti-materiel rifle", "Punches through cover at long range.", "Unlock now"};
        ASSERT_TRUE(presenter.present(std::move(show)));
    }
    int showOverlay(AdFormat format, AdPosition position) {
        // Anything but a banner gets the medium rectangle's size, the only other overlay these
        // tests show.
        const AdSize size = format == AdFormat::Banner ? AdSize::banner() : AdSize::mediumRectangle();
        // Returns the overlay's number, which a hit on it carries.
        return presenter.showOverlay(AdNetwork::First, format, placeOnScreen(size, position),
                                     {HouseAdTopic::Mode, "Zombie mode", "Hold the line.", "Play zombie"});
    }
    // A full-screen ad has to be up, since the optional is dereferenced unchecked.
    app::AdFullScreenLayout layout(glm::vec2 window) const {
        return app::layoutFullScreen(*presenter.describe().fullScreen, AdScreenMapping(window));
    }
    // The layout is not kept between calls: every hit is judged by the presenter's state at that
    // moment.
    AdHit hit(glm::vec2 window, glm::vec2 point) const {
        return app::hitTest(presenter.describe(), AdScreenMapping(window), point);
    }

    AdPresenter presenter;
};

TEST_F(AdHitTest, CloseAndCallToActionAreHitWhereTheyAreLaidOutOnBothWindowShapes) {
    presenter.settings().interstitial = {5.0f, 3.0f};
    showFullScreen(AdFormat::Interstitial);
    // Exactly the interstitial's wait, so the close button is already there at the boundary
    // itself.
    presenter.advance(3.0f);
    ASSERT_TRUE(presenter.closable());
    for (const glm::vec2 window : {glm::vec2(1920, 1080), glm::vec2(2400, 1080), glm::vec2(1280, 720)}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        // Height alone gives the scale here, because none of the three windows is narrower than
        // 16:9.
        const float s = window.y / 1080.0f;
        const app::AdFullScreenLayout l = layout(window);
        // The close button sits in the window's own top-right corner, the card in its middle.
        EXPECT_NEAR(l.close.x + l.close.width, window.x - 40 * s, 0.5f);
        EXPECT_NEAR(l.close.y, 32 * s, 0.5f);
        EXPECT_NEAR(centre(l.card).x, window.x * 0.5f, 0.5f);
        EXPECT_TRUE(app::contains(l.card, centre(l.callToAction)));

        // Full-screen targets carry the number 0; only overlays have one of their own.
        EXPECT_EQ(hit(window, centre(l.close)), (AdHit{AdTarget::Close, 0}));
        // Two pixels inside the corner still count, so the whole rectangle is live and not just
        // its icon.
        EXPECT_EQ(hit(window, {l.close.x + 2, l.close.y + 2}), (AdHit{AdTarget::Close, 0}));
        EXPECT_EQ(hit(window, centre(l.callToAction)), (AdHit{AdTarget::CallToAction, 0}));
        // Everywhere else on the ad is taken but does nothing.
        EXPECT_EQ(hit(window, {l.close.x - 2, centre(l.close).y}), (AdHit{AdTarget::Screen, 0}));
        EXPECT_EQ(hit(window, centre(l.art)), (AdHit{AdTarget::Screen, 0}));
        EXPECT_EQ(hit(window, {2, window.y - 2}), (AdHit{AdTarget::Screen, 0}));
    }
}

TEST_F(AdHitTest, DuringTheCountdownThereIsNoCloseButtonOnlyTheCountdown) {
    presenter.settings().interstitial = {5.0f, 3.0f};
    showFullScreen(AdFormat::Interstitial);
    presenter.advance(1.0f);
    const glm::vec2 window{2400, 1080};
    const app::AdFullScreenLayout l = layout(window);
    // A control that is absent is laid out with zero width, which is what the tests look for.
    EXPECT_EQ(l.close.width, 0.0f);
    ASSERT_GT(l.countdown.width, 0.0f);
    // The countdown ends at the same 40-pixel margin as the close button that follows it.
    EXPECT_NEAR(l.countdown.x + l.countdown.width, window.x - 40, 0.5f);
    // The tap is taken by the ad, so it neither closes it nor reaches the game.
    EXPECT_EQ(hit(window, centre(l.countdown)), (AdHit{AdTarget::Screen, 0}));
    // The wait holds back only the close button, not the call to action.
    EXPECT_EQ(hit(window, centre(l.callToAction)), (AdHit{AdTarget::CallToAction, 0}));
}

TEST_F(AdHitTest, EachFullScreenFormatPutsItsWayOutWhereThePlayerLooksForIt) {
    const glm::vec2 window{1920, 1080};
    // A rewarded ad that may be skipped at once: a skip button at the top right, and the video's progress.
    presenter.settings().rewarded = {15.0f, 0.0f};
    showFullScreen(AdFormat::Rewarded);
    // Five of 15 s have run, so ten remain until the reward.
    presenter.advance(5.0f);
    app::AdFullScreenLayout l = layout(window);
    EXPECT_EQ(presenter.describe().fullScreen->closeLabel, "Skip");
    EXPECT_GT(l.close.width, 0.0f);
    EXPECT_LT(l.close.y, 200.0f);
    // The progress bar spans the full width along the bottom edge, which is where the app-open bar
    // goes below.
    EXPECT_NEAR(l.progress.width, 1920.0f, 0.01f);
    EXPECT_NEAR(l.progress.y + l.progress.height, 1080.0f, 0.01f);
    EXPECT_GT(l.status.width, 0.0f); // "Reward in 10 s"
    // The presenter describes one full-screen ad at a time, so this one has to go before the next
    // is presented.
    presenter.dismiss();

    // App-open: "Continue to game" in a bar along the bottom edge, over nothing of the card.
    showFullScreen(AdFormat::AppOpen);
    l = layout(window);
    ASSERT_GT(l.bottomBar.height, 0.0f);
    EXPECT_TRUE(app::contains(l.bottomBar, centre(l.close)));
    // The card ends above the bar, so the two cannot compete for a tap.
    EXPECT_LE(l.card.y + l.card.height, l.bottomBar.y);
    EXPECT_EQ(hit(window, centre(l.close)), (AdHit{AdTarget::Close, 0}));
    // App-open ads have no progress bar.
    EXPECT_EQ(l.progress.width, 0.0f);
}

TEST_F(AdHitTest, OverlaysAreHitInTheirRectsTheLaterOnTopAndNotUnderAFullScreenAd) {
    // The order of these calls is the stacking order that the hits below depend on.
    const int banner = showOverlay(AdFormat::Banner, AdPosition::TopRight);
    const int mrec = showOverlay(AdFormat::MediumRectangle, AdPosition::BottomRight);
    const int centred = showOverlay(AdFormat::MediumRectangle, AdPosition::Center);
    const int over = showOverlay(AdFormat::Banner, AdPosition::Center); // on top of the centred one
    const glm::vec2 window{2400, 1080};
    EXPECT_EQ(hit(window, {2400 - 5, 5}), (AdHit{AdTarget::Overlay, banner}));
    EXPECT_EQ(hit(window, {2400 - 5, 1080 - 5}), (AdHit{AdTarget::Overlay, mrec}));
    // Both centred overlays contain this point: the banner spans y 515 to 565, the rectangle 415
    // to 665. The later one wins.
    EXPECT_EQ(hit(window, {1200, 540}), (AdHit{AdTarget::Overlay, over}));
    // At y 440 the point is above the banner, so the rectangle beneath it is hit.
    EXPECT_EQ(hit(window, {1200, 540 - 100}), (AdHit{AdTarget::Overlay, centred}));
    // Just outside the banner and mrec: the game's.
    EXPECT_EQ(hit(window, {2400 - 321, 5}), AdHit{});
    // The banner is 50 high, so y 51 is already past it and gives an empty hit.
    EXPECT_EQ(hit(window, {2400 - 5, 51}), AdHit{});
    EXPECT_EQ(hit(window, {2400 - 301, 1080 - 5}), AdHit{});
    // x 1915 is inside the banner on a 1920 window, but here the banner starts at 2080.
    EXPECT_EQ(hit(window, {1920 - 5, 5}), AdHit{}) << "where the banner would be on a 16:9 screen";

    showFullScreen(AdFormat::AppOpen);
    // The point lies in the medium rectangle, which starts at y 830, yet the full-screen ad takes
    // it.
    EXPECT_EQ(hit(window, {2400 - 5, 1080 - 200}), (AdHit{AdTarget::Screen, 0}));
}

} // namespace
} // namespace rl::test
