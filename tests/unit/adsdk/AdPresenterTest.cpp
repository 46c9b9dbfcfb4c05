// The screen model: countdowns, endings, the game standing still under a
// full-screen ad, headless auto-completion and the read-out a renderer draws.
#include <string>
#include <vector>

#include "AdFixture.h"
#include "platform/engine/Component.h"
#include "platform/reflect/ComponentType.h"

namespace rl::test {
namespace {

// Counts the game's own frames.
class FrameCounter : public Component {
    RL_COMPONENT(FrameCounter)
public:
    int updates = 0;
    static void reflect(TypeBuilder<FrameCounter>&) {}

protected:
    // Runs once for each frame the world gives its components, so a count that stops growing shows
    // that the game's frame was withheld.
    void onUpdate() override { ++updates; }
};
RL_DEFINE_COMPONENT(FrameCounter)

class AdPresenterTest : public AdTest {
protected:
    // Puts a full-screen ad of `format` on screen that records how it went.
    bool put(AdFormat format, AdNetwork network = AdNetwork::First) {
        // A refused show leaves the log untouched. An accepted one logs "earned" and the ending in
        // the order they arrive, so tests check order as well as content.
        FullScreenShow show;
        show.network = network;
        show.format = format;
        show.source = "unit";
        show.card = {HouseAdTopic::Mode, "Zombie mode", "Hold the line.", "Play zombie"};
        show.onEarned = [this] { log.push_back("earned"); };
        show.onEnded = [this](AdEnding e) { log.push_back(adEnumName(e)); };
        return presenter.present(std::move(show));
    }
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(AdPresenterTest, InterstitialClosesOnlyAfterItsCountdownAndEndsEarlyBeforeItsDuration) {
    // The first number is the ad's full duration, the second the wait before it may be closed.
    // After 1 s, 3 - 1 = 2 s remain on the close countdown; at 3 s the ad can be closed with 2 s
    // of its 5 s unplayed, which makes the ending ClosedEarly.
    presenter.settings().interstitial = {5.0f, 3.0f};
    ASSERT_TRUE(put(AdFormat::Interstitial));
    seconds(1.0f);
    // The panel is a copied snapshot, so it has to be fetched again after time moves on.
    AdPanel panel = *presenter.describe().fullScreen;
    EXPECT_EQ(panel.status, "Close in 2");
    // EXPECT_EQ compares floats exactly, so sixty steps of 1/60 s may leave no rounding residue in
    // the countdown.
    EXPECT_EQ(panel.countdown, 2.0f);
    EXPECT_EQ(panel.closeLabel, "");
    EXPECT_FALSE(presenter.close());
    EXPECT_TRUE(presenter.blocksGame());

    seconds(2.0f);
    panel = *presenter.describe().fullScreen;
    EXPECT_TRUE(panel.closable);
    EXPECT_EQ(panel.closeLabel, "Close");
    EXPECT_EQ(panel.status, "");
    EXPECT_EQ(panel.rect, (ReferenceRect{0, 0, 1920, 1080}));
    EXPECT_EQ(panel.title, "Zombie mode");
    EXPECT_TRUE(presenter.close());
    EXPECT_EQ(log, Lines{"ClosedEarly"});
    EXPECT_FALSE(presenter.blocksGame());
}

TEST_F(AdPresenterTest, HeadlessEveryFormatCompletesByItselfAfterItsDuration) {
    presenter.settings().interstitial = {2.0f, 1.0f};
    presenter.settings().rewarded = {4.0f, 0.0f};
    presenter.settings().appOpen = {1.0f, 0.0f};
    const struct {
        AdFormat format;
        float seconds;
        Lines ending;
    } cases[] = {
        {AdFormat::Interstitial, 2.0f, {"WatchedToEnd"}},
        {AdFormat::Rewarded, 4.0f, {"earned", "WatchedToEnd"}},
        {AdFormat::AppOpen, 1.0f, {"WatchedToEnd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(formatWord(c.format)));
        log.clear();
        ASSERT_TRUE(put(c.format));
        // seconds() rounds to whole frames: for the 2 s ad, 1.95 s gives 117 frames and the later
        // 0.05 s gives 3, together the 120 frames of its duration. The ad must still be up three
        // frames before its end.
        seconds(c.seconds - 0.05f);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(presenter.showing(AdNetwork::First), c.format);
        seconds(0.05f);
        EXPECT_EQ(log, c.ending);
        EXPECT_EQ(presenter.showing(AdNetwork::First), std::nullopt);
    }
}

TEST_F(AdPresenterTest, WithAPlayerInsteadOfAScriptTheAdWaitsForTheClose) {
    presenter.settings().autoComplete = false;
    // A close countdown of zero makes the ad closable from the first frame, so the label starts as
    // "Skip" rather than staying empty.
    presenter.settings().rewarded = {2.0f, 0.0f};
    ASSERT_TRUE(put(AdFormat::Rewarded));
    EXPECT_EQ(presenter.describe().fullScreen->closeLabel, "Skip");
    EXPECT_EQ(presenter.describe().fullScreen->status, "Reward in 2 s");
    // Five times the duration: the reward is logged once, and the ad stays up until close() is
    // called.
    seconds(10.0f);
    EXPECT_EQ(log, Lines{"earned"});
    EXPECT_EQ(presenter.describe().fullScreen->status, "Reward earned");
    EXPECT_EQ(presenter.describe().fullScreen->closeLabel, "Close");
    EXPECT_FALSE(presenter.earn()); // at most once
    EXPECT_TRUE(presenter.close());
    // Closing after the full duration counts as watched, although the player's close is what ended
    // it.
    EXPECT_EQ(log, (Lines{"earned", "WatchedToEnd"}));
}

TEST_F(AdPresenterTest, ASkipEndsARewardedAdUnpaidAndAFinishedOneIsPaidOnce) {
    ASSERT_TRUE(put(AdFormat::Rewarded));
    EXPECT_TRUE(presenter.close());
    EXPECT_EQ(log, Lines{"ClosedEarly"});

    log.clear();
    ASSERT_TRUE(put(AdFormat::Rewarded, AdNetwork::Second));
    EXPECT_TRUE(presenter.earn());
    // Ending as watched after an explicit earn() must not pay a second time, hence the single
    // "earned" in the log.
    EXPECT_TRUE(presenter.finish(AdEnding::WatchedToEnd));
    EXPECT_EQ(log, (Lines{"earned", "WatchedToEnd"}));
}

TEST_F(AdPresenterTest, TheGamesFramesStandStillUnderAFullScreenAdButNotUnderBanners) {
    auto& counter = world.createObject("Game").addComponent<FrameCounter>();
    world.setTimeScale(0.0f); // the presenter keeps real time even so
    // Components still get their onUpdate at time scale zero, so the counter can tell a withheld
    // frame from a paused game.
    frames(2);
    EXPECT_EQ(counter.updates, 2);

    presenter.showOverlay(AdNetwork::First, AdFormat::Banner, {1600, 0, 320, 50}, {});
    frames(1);
    EXPECT_EQ(counter.updates, 3);

    presenter.settings().appOpen = {1.0f, 0.0f};
    ASSERT_TRUE(put(AdFormat::AppOpen));
    EXPECT_FALSE(put(AdFormat::Interstitial, AdNetwork::Second)); // never stacked
    // One second is 60 frames: after 59 the ad is still up, and the next one ends it.
    frames(59);
    EXPECT_EQ(counter.updates, 3);
    EXPECT_TRUE(presenter.blocksGame());
    frames(1);
    EXPECT_FALSE(presenter.blocksGame());
    frames(1);
    // Two frames have passed since the count was 3 but brought one update, so the frame in which
    // the ad ends still belongs to the ad.
    EXPECT_EQ(counter.updates, 4);
    // A refused show is not counted as shown.
    EXPECT_EQ(presenter.shownCount(AdNetwork::Second, AdFormat::Interstitial), 0);
    EXPECT_EQ(presenter.shownCount(AdNetwork::First, AdFormat::AppOpen), 1);
}

TEST(HouseAdCatalogTest, CardsComeInTurnAndCoverModesWeaponsAndPromotedGames) {
    HouseAdCatalog catalog(standardHouseAds());
    bool topics[3] = {};
    std::vector<std::string> titles;
    // One call of next() per card makes exactly one full turn, so the call after the loop must
    // bring back the first title.
    for (std::size_t i = 0; i < catalog.cards().size(); ++i) {
        const HouseAdCard card = catalog.next();
        // Using the topic as an index needs the enum's values to stay within 0 to 2; a further
        // topic needs a larger array.
        topics[static_cast<int>(card.topic)] = true;
        EXPECT_FALSE(card.title.empty() || card.body.empty() || card.callToAction.empty());
        titles.push_back(card.title);
    }
    EXPECT_TRUE(topics[0] && topics[1] && topics[2]);
    EXPECT_EQ(catalog.next().title, titles.front()); // round again

    HouseAdCatalog empty;
    EXPECT_FALSE(empty.next().title.empty()); // still something to draw
}

} // namespace
} // namespace rl::test
