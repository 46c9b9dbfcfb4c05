// Taps and the back key on the ads, through the real presenter and frames of
// the app's loop: what closes, what clicks, and what the game still gets.
#include <string>
#include <vector>

#include "../adsdk/AdFixture.h"
#include "RectCentre.h"
#include "adview/AdInput.h"
#include "platform/adsdk/AdUnitTypes.h"

namespace rl::test {
namespace {

using app::AdTarget;


class AdInputTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        presenter.settings().autoComplete = false;
        presenter.settings().interstitial = {5.0f, 3.0f};
        presenter.settings().rewarded = {15.0f, 0.0f};
    }

    void put(AdFormat format) {
        FullScreenShow show;
        show.format = format;
        show.card = {HouseAdTopic::Mode, "Sniper mode", "Find your vantage point.", "Play sniper"};
        show.onEarned = [this] { log.push_back("earned"); };
        show.onEnded = [this](AdEnding e) { log.push_back(adEnumName(e)); };
        show.onClicked = [this] { log.push_back("clicked"); };
        ASSERT_TRUE(presenter.present(std::move(show)));
    }
    app::AdFullScreenLayout layout() const {
        return app::layoutFullScreen(*presenter.describe().fullScreen, app::AdScreenMapping(window));
    }
    // A press and a release; true when the ads took both.
    bool tap(glm::vec2 at, int pointer = 0) { return input.pointerDown(pointer, at, window) && input.pointerUp(pointer, at, window); }

    const glm::vec2 window{2400, 1080};
    app::AdInput input{presenter};
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(AdInputTest, TheCloseButtonWorksOnlyOnceTheCountdownIsOver) {
    put(AdFormat::Interstitial);
    seconds(1.0f);
    // Where the close button will be, the countdown stands: tapping it does nothing.
    const Rect slot = layout().countdown;
    EXPECT_TRUE(tap(centre(slot)));
    EXPECT_TRUE(presenter.blocksGame());
    EXPECT_FALSE(presenter.close()) << "the presenter refuses a close during the countdown too";
    EXPECT_TRUE(log.empty());

    seconds(2.0f);
    const Rect close = layout().close;
    ASSERT_GT(close.width, 0.0f);
    EXPECT_TRUE(tap(centre(close)));
    EXPECT_FALSE(presenter.blocksGame());
    EXPECT_EQ(log, Lines{"ClosedEarly"});
}

TEST_F(AdInputTest, AButtonWorksOnlyWhenPressedAndReleasedOverIt) {
    put(AdFormat::Interstitial);
    seconds(3.0f);
    const app::AdFullScreenLayout l = layout();
    // Pressed on close, slid off, released on the card: nothing.
    ASSERT_TRUE(input.pointerDown(0, centre(l.close), window));
    EXPECT_EQ(input.pressed().target, AdTarget::Close);
    EXPECT_TRUE(input.pointerMove(0, centre(l.art), window));
    EXPECT_EQ(input.pressed().target, AdTarget::None) << "drawn pushed in only while over it";
    EXPECT_TRUE(input.pointerUp(0, centre(l.art), window));
    // Pressed elsewhere, released on close: nothing either.
    ASSERT_TRUE(input.pointerDown(0, centre(l.art), window));
    EXPECT_TRUE(input.pointerUp(0, centre(l.close), window));
    EXPECT_TRUE(presenter.blocksGame());
    EXPECT_TRUE(log.empty());

    // Two fingers at once: each works its own button.
    ASSERT_TRUE(input.pointerDown(3, centre(l.callToAction), window));
    ASSERT_TRUE(input.pointerDown(4, centre(l.close), window));
    EXPECT_TRUE(input.pointerUp(3, centre(l.callToAction), window));
    EXPECT_EQ(log, Lines{"clicked"});
    EXPECT_TRUE(input.pointerUp(4, centre(l.close), window));
    EXPECT_EQ(log, (Lines{"clicked", "ClosedEarly"}));
}

TEST_F(AdInputTest, TheCallToActionClicksAndTheAdStays) {
    put(AdFormat::Rewarded);
    seconds(2.0f);
    EXPECT_TRUE(tap(centre(layout().callToAction)));
    EXPECT_EQ(log, Lines{"clicked"});
    EXPECT_EQ(presenter.clickedCount(AdNetwork::First, AdFormat::Rewarded), 1);
    EXPECT_TRUE(presenter.blocksGame());
}

TEST_F(AdInputTest, TheBackKeyClosesOnlyWhatCanCloseAndIsTheAdsWhileOneIsUp) {
    EXPECT_FALSE(input.backKey()) << "no ad: the back key is the game's";

    put(AdFormat::Interstitial);
    seconds(1.0f);
    EXPECT_TRUE(input.backKey());
    EXPECT_TRUE(presenter.blocksGame()) << "a phone's back key does nothing during the countdown";
    seconds(2.0f);
    EXPECT_TRUE(input.backKey());
    EXPECT_FALSE(presenter.blocksGame());

    // A rewarded ad that may be skipped: back skips it, paying nothing.
    put(AdFormat::Rewarded);
    seconds(4.0f);
    EXPECT_TRUE(input.backKey());
    EXPECT_FALSE(presenter.blocksGame());

    put(AdFormat::AppOpen);
    EXPECT_TRUE(input.backKey());
    EXPECT_EQ(log, (Lines{"ClosedEarly", "ClosedEarly", "ClosedEarly"}));
}

TEST_F(AdInputTest, UnderAFullScreenAdTheGameGetsNoPressOrMoveButKeepsItsOwnReleases) {
    // A press the game had before the ad came up.
    EXPECT_FALSE(input.pointerDown(7, {100, 900}, window));
    put(AdFormat::Interstitial);
    EXPECT_TRUE(input.holdsGame());
    EXPECT_TRUE(input.pointerDown(0, {100, 900}, window)) << "anywhere on the ad is the ad's";
    EXPECT_TRUE(input.pointerMove(0, {120, 900}, window));
    EXPECT_TRUE(input.pointerMove(5, {120, 900}, window)) << "no looking around under the ad";
    EXPECT_TRUE(input.pointerUp(0, {120, 900}, window));
    EXPECT_FALSE(input.pointerUp(7, {100, 900}, window)) << "the game's own press ends in the game";
    EXPECT_TRUE(log.empty());
}

TEST_F(AdInputTest, ATapOnABannerOrMediumRectangleClicksItAndOnlyIt) {
    const HouseAdCard card{HouseAdTopic::PromotedGame, "Canyon Rally", "Race jeeps.", "Get it free"};
    const int banner = presenter.showOverlay(AdNetwork::First, AdFormat::Banner,
                                             placeOnScreen(AdSize::banner(), AdPosition::TopRight), card);
    presenter.showOverlay(AdNetwork::Second, AdFormat::MediumRectangle,
                          placeOnScreen(AdSize::mediumRectangle(), AdPosition::BottomRight), card);
    EXPECT_TRUE(tap({window.x - 40, 25}));
    EXPECT_EQ(presenter.clickedCount(AdNetwork::First, AdFormat::Banner), 1);
    EXPECT_TRUE(tap({window.x - 150, window.y - 40}));
    EXPECT_EQ(presenter.clickedCount(AdNetwork::Second, AdFormat::MediumRectangle), 1);
    EXPECT_FALSE(presenter.blocksGame());

    // Next to them the game plays on.
    EXPECT_FALSE(input.pointerDown(0, {window.x - 400, 25}, window));
    EXPECT_FALSE(input.pointerMove(0, {window.x - 40, 25}, window));
    EXPECT_FALSE(input.pointerUp(0, {window.x - 40, 25}, window));
    EXPECT_EQ(presenter.clickedCount(AdNetwork::First, AdFormat::Banner), 1);

    // A banner taken down under a held press clicks nothing on release.
    ASSERT_TRUE(input.pointerDown(0, {window.x - 40, 25}, window));
    presenter.hideOverlay(banner);
    EXPECT_TRUE(input.pointerUp(0, {window.x - 40, 25}, window));
    EXPECT_EQ(presenter.clickedCount(AdNetwork::First, AdFormat::Banner), 1);
}

} // namespace
} // namespace rl::test
