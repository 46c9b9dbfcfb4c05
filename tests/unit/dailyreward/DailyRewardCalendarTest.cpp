// The calendar component on the shipped daily-reward panel, paying into a
// wallet stand-in through the operation names the content gives.
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "ScratchContent.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/kits/dailyreward/CalendarClock.h"
#include "platform/kits/dailyreward/DailyRewardCalendar.h"
#include "platform/kits/dailyreward/DailyRewardTypes.h"
#include "platform/reflect/SceneFile.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiTypes.h"

namespace rl::test {

// Takes what the calendar pays, under the wallet's registered name.
class GameEconomy : public Component {
    // The macro's name matters: the calendar reaches its wallet by text such as
    // "GameEconomy.AddCash", so this class must be registered under exactly that name.
    RL_COMPONENT(GameEconomy)
public:
    int cash = 0;
    int medals = 0;
    void AddCash(int c) { cash += c; }
    void AddMedal(int m) { medals += m; }
    // Only operations listed here can be called by name; the two methods add up, so tests can read
    // running totals.
    static void reflect(TypeBuilder<GameEconomy>& t) {
        t.op("AddCash", &GameEconomy::AddCash).op("AddMedal", &GameEconomy::AddMedal);
    }
};
RL_DEFINE_COMPONENT(GameEconomy)

namespace {

namespace fs = std::filesystem;
using std::chrono::hours;
using std::chrono::minutes;

// Runs the calendar in a small menu scene on a frozen shared clock, and moves days by shifting
// that clock rather than waiting.
class DailyRewardCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerUiTypes();
        registerDailyRewardTypes();
        // Makes the type known before the scene that names it is read.
        GameEconomy::staticType();
        DebugLog::instance().setEcho(false);
        // The tests write their own menu scene below this folder and TearDown deletes all of it,
        // so it must be a scratch copy and not the shipped content.
        root = makeScratchContent(RIDGELINE_CONTENT_DIR, "daily", {"catalogs", "menu"});
        std::ofstream(root / "scenes/Menu.json") << R"({ "objects": [
            { "name": "Wallet", "components": [ { "type": "GameEconomy" } ] },
            { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
              "children": [ { "$include": "menu/daily_reward_panel.json" } ] } ] })";
        // Captured by value below because the builder runs later, when the scene is loaded.
        const std::string contentRoot = root.string();
        world.registerScene("Menu", [contentRoot] { return std::make_unique<SceneFileBuilder>(contentRoot, "scenes/Menu.json"); });
        ASSERT_TRUE(world.loadSceneNow("Menu"));
        // The shipped menu opens the calendar from its button; these tests
        // exercise the kit's own opening when a reward waits.
        calendar().showWhenReady = true;
        frames(1);
        // Noon leaves room inside the day: a shift of 11 hours is still the same date, 12 reach
        // the next.
        CalendarClock::shared().freezeAt(localNoon(2024, 6, 10));
    }
    // The clock is shared by the whole process; left frozen, it would carry this test's date into
    // the next one.
    void TearDown() override {
        CalendarClock::shared().reset();
        fs::remove_all(root);
    }

    // std::tm counts years from 1900 and months from 0, so 10 June 2024 is stored as 124, 5, 10.
    // The -1 lets mktime work out whether daylight saving applies.
    static CalendarClock::TimePoint localNoon(int year, int month, int day) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        return CalendarClock::Clock::from_time_t(std::mktime(&t));
    }
    // Steps of a sixtieth of a second: 70 frames are about 1.17 seconds of world time. The
    // calendar's clock is separate and moves only by shift.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
    }
    // A new day: the clock a day on, and the menu opened again.
    void nextDay(int days = 1) {
        // The clock moves before the object is switched on again, so the calendar sees the new
        // date when it is enabled.
        CalendarClock::shared().shift(hours(24 * days));
        object().setActive(false);
        object().setActive(true);
    }

    // Root 1 is Canvas and root 0 is Wallet, in the order SetUp writes them; swapping them there
    // breaks these lookups.
    GameObject& object() const { return *world.roots()[1]->findChild("DailyReward"); }
    GameObject& panel() const { return *object().findChild("DailyRewardCanvas"); }
    DailyRewardCalendar& calendar() const { return *object().getComponent<DailyRewardCalendar>(); }
    GameEconomy& wallet() const { return *world.roots()[0]->getComponent<GameEconomy>(); }
    // Tiles are named from 0 while the player's days count from 1: tile 6 is labelled DAY 7.
    GameObject& tile(int day) const { return *panel().findPath("Window/Days/" + std::to_string(day)); }
    std::string status() const { return panel().findPath("Window/Status")->getComponent<ui::Text>()->text; }
    GameObject& claimButton() const { return *panel().findPath("Window/ClaimButton"); }

    fs::path root;
    // The store outlives the scope, and both outlive the world, because members are destroyed in
    // reverse order.
    std::unique_ptr<SettingsStore> store = SettingsStore::openMemory();
    PrefsScope prefsScope{*store};
    World world;
};

TEST_F(DailyRewardCalendarTest, TheMenuStartOpensThePanelWhileTodaysRewardWaits) {
    EXPECT_FALSE(panel().activeSelf());
    object().setActive(true); // what the navigator does on its first frame
    EXPECT_TRUE(panel().activeSelf());
    ASSERT_EQ(panel().findPath("Window/Days")->childCount(), 7u);
    EXPECT_EQ(status(), "Day 1 reward is ready!");
    EXPECT_TRUE(tile(0).findDescendant("Today")->activeSelf());
    EXPECT_FALSE(tile(1).findDescendant("Today")->activeSelf());
    EXPECT_EQ(tile(6).findChild("Label")->getComponent<ui::Text>()->text, "DAY 7");
    // A day shows only the currencies it pays: day 3 pays medals alone, day 7 both.
    EXPECT_FALSE(tile(2).findDescendant("Cash")->activeSelf());
    EXPECT_EQ(tile(2).findDescendant("Medal")->findChild("Amount")->getComponent<ui::Text>()->text, "2");
    EXPECT_TRUE(tile(6).findDescendant("Cash")->activeSelf());
    EXPECT_TRUE(tile(6).findDescendant("Medal")->activeSelf());
}

TEST_F(DailyRewardCalendarTest, TheClaimButtonPaysTodayOnceAndRemembersIt) {
    object().setActive(true);
    // uiClick answers with text, and an empty string is the result expected of a click that went
    // through.
    ASSERT_EQ(uiClick(claimButton()), "");
    EXPECT_EQ(wallet().cash, 100);
    EXPECT_EQ(wallet().medals, 0);
    // Streak and day number are what is kept between runs: the streak picks the next reward, the
    // day number tells whether today's is taken.
    EXPECT_EQ(store->getInt(DailyRewardCalendar::kStreakKey, 0), 1);
    EXPECT_EQ(store->getInt(DailyRewardCalendar::kLastDayKey, 0), localDayNumber(CalendarClock::shared().now()));
    EXPECT_FALSE(claimButton().getComponent<ui::Button>()->interactable);
    EXPECT_EQ(claimButton().findChild("Text")->getComponent<ui::Text>()->text, "CLAIMED");
    EXPECT_TRUE(tile(0).findDescendant("Check")->activeSelf());
    EXPECT_EQ(status(), "Come back tomorrow for day 2");

    // Calls Claim directly, past the disabled button, so the refusal has to come from the calendar
    // itself.
    EXPECT_FALSE(calendar().Claim()) << "once a day";
    CalendarClock::shared().shift(hours(11)); // 23:00, still today
    EXPECT_FALSE(calendar().Claim());
    EXPECT_EQ(wallet().cash, 100);

    // Closing and reopening the menu the same day does not offer it again.
    uiClick(*panel().findPath("Window/CloseButton"));
    EXPECT_FALSE(panel().activeSelf());
    object().setActive(false);
    object().setActive(true);
    EXPECT_FALSE(panel().activeSelf());
}

// The claims are only 20 minutes apart, so a rule of 24 hours since the last claim would fail
// here; the local date decides. Index 1 is day 2.
TEST_F(DailyRewardCalendarTest, ANewDayBeginsAtLocalMidnight) {
    object().setActive(true);
    CalendarClock::shared().shift(hours(11) + minutes(50)); // 23:50
    ASSERT_TRUE(calendar().Claim());
    CalendarClock::shared().shift(minutes(20)); // 00:10 the next day
    EXPECT_TRUE(calendar().IsRewardWaiting());
    EXPECT_EQ(calendar().TodayIndex(), 1);
}

TEST_F(DailyRewardCalendarTest, ConsecutiveDaysWalkTheWeekAndStartOverAfterIt) {
    object().setActive(true);
    // Eight entries for a seven-day week: the last repeats the first, which shows the calendar
    // wrapping round.
    const int cashByDay[] = {100, 150, 0, 250, 300, 0, 600, 100};
    const int medalsByDay[] = {0, 0, 2, 0, 0, 3, 5, 0};
    for (int d = 0; d < 8; ++d) {
        if (d > 0) nextDay();
        // The wallet is never emptied, so each day's pay is the difference from this reading:
        // after day 2 the total is 250, but the day paid 150.
        const int cash = wallet().cash, medals = wallet().medals;
        ASSERT_TRUE(calendar().Claim()) << "day " << d;
        EXPECT_EQ(wallet().cash - cash, cashByDay[d]) << "day " << d;
        EXPECT_EQ(wallet().medals - medals, medalsByDay[d]) << "day " << d;
    }
    // The eighth claim began the second week: only day 1 is ticked again.
    EXPECT_TRUE(tile(0).findDescendant("Check")->activeSelf());
    EXPECT_FALSE(tile(1).findDescendant("Check")->activeSelf());
}

TEST_F(DailyRewardCalendarTest, AMissedDayStartsTheCalendarOver) {
    object().setActive(true);
    ASSERT_TRUE(calendar().Claim());
    nextDay();
    ASSERT_TRUE(calendar().Claim());
    EXPECT_EQ(wallet().cash, 250);
    // The last claim was on 11 June and this moves to 13 June, so the 12th has none and the streak
    // is broken.
    nextDay(2); // a day skipped
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(calendar().TodayIndex(), 0);
    EXPECT_FALSE(tile(0).findDescendant("Check")->activeSelf());
    ASSERT_TRUE(calendar().Claim());
    // 100 and 150 from the first two days, then 100 again; carrying on to day 3 would have left
    // cash at 250.
    EXPECT_EQ(wallet().cash, 350) << "day 1 pays again";
    EXPECT_EQ(store->getInt(DailyRewardCalendar::kStreakKey, 0), 1);
}

// Here the object is never switched off, so the change of day must be noticed by the panel's own
// updates.
TEST_F(DailyRewardCalendarTest, AnOpenPanelFollowsMidnight) {
    object().setActive(true);
    ASSERT_TRUE(calendar().Claim());
    frames(2); // the panel has been up for a while
    CalendarClock::shared().shift(hours(24));
    // No frame has run since the shift, so the old text still stands.
    EXPECT_EQ(status(), "Come back tomorrow for day 2");
    frames(70); // the day is checked once a second
    EXPECT_EQ(status(), "Day 2 reward is ready!");
    EXPECT_TRUE(claimButton().getComponent<ui::Button>()->interactable);
}

// A claim that can't be paid must leave no trace, or the player would lose the day's reward.
TEST_F(DailyRewardCalendarTest, WithoutAWalletNothingIsPaidOrRemembered) {
    object().setActive(true);
    calendar().cashCall = "Bank.AddCash"; // no such type registered
    // Empties the log so the count of 1 below covers this claim alone.
    DebugLog::instance().clear();
    EXPECT_FALSE(calendar().Claim());
    EXPECT_FALSE(store->hasKey(DailyRewardCalendar::kLastDayKey));
    EXPECT_EQ(DebugLog::instance().countContaining("daily reward not claimed"), 1u);

    // Now the operation is right and the object is wrong: both halves of the target have to
    // resolve.
    calendar().cashCall = "GameEconomy.AddCash";
    calendar().walletObject = "Vault"; // names no object
    EXPECT_FALSE(calendar().Claim());
    calendar().walletObject = "Wallet";
    // Same day, same calendar: this succeeds only if the two refused claims did not use up today's
    // reward, and the 100 shows it was paid once.
    EXPECT_TRUE(calendar().Claim());
    EXPECT_EQ(wallet().cash, 100);
}

} // namespace
} // namespace rl::test
