#pragma once
// The daily-reward calendar: a row of day tiles, one claim per local calendar
// day, a streak that starts over after a missed day and a calendar that starts
// over after its last day (see DailyStreak.h). Rewards are set in content and
// paid through operations the game registers ("GameEconomy.AddCash" with the
// amount as argument), so the kit knows no game code.
//
// It sits on the calendar's object; its panel is a child the game can also
// show on its own. When the object is activated and today's reward waits, the
// panel opens by itself (showWhenReady). The claim is remembered in the
// store under the kit's own keys.
//
// Tiles are copies of `dayTemplate` under `dayContainer`, one per entry of
// `days`, named "0", "1", ...; each may hold, at any depth, "Label" (text), "Cash" and
// "Medal" (each with "Amount", hidden when that amount is 0), "Check"
// (shown once claimed) and "Today" (shown on the day that waits). The tile's
// own Image is tinted by state.
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/kits/dailyreward/DailyRewardDay.h"
#include "platform/kits/dailyreward/DailyStreak.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rl {

class DailyRewardCalendar : public Component {
    RL_COMPONENT(DailyRewardCalendar)
public:
    static constexpr const char* kLastDayKey = "DailyRewardLastDay";
    static constexpr const char* kStreakKey = "DailyRewardStreak";

    std::vector<DailyRewardDay> days;
    Ref<GameObject> panel;
    Ref<GameObject> dayContainer;
    Ref<GameObject> dayTemplate;
    Ref<ui::Button> claimButton;
    Ref<ui::Text> claimLabel;
    Ref<ui::Text> statusText;
    // Who pays: the object of that name (a global find), or when empty the
    // object of the first live component of the call's type.
    std::string walletObject;
    std::string cashCall = "GameEconomy.AddCash";
    std::string medalCall = "GameEconomy.AddMedal";
    bool showWhenReady = true;
    Color claimedColor{0.16f, 0.45f, 0.28f, 1.0f};
    Color todayColor{0.95f, 0.55f, 0.15f, 1.0f};
    Color upcomingColor{0.16f, 0.20f, 0.28f, 1.0f};

    // Pays today's reward and records the claim; false (nothing paid or
    // stored) when there is none today or the wallet cannot take it.
    bool Claim();
    void Show();
    void Close();
    // Tiles, status and claim button from the store and the clock.
    void Refresh();
    bool IsRewardWaiting() const;
    // Calendar day (from 0) that waits today, or was claimed today.
    int TodayIndex() const;

    CalendarState state() const;
    ClaimHistory history() const;

    static void reflect(TypeBuilder<DailyRewardCalendar>& t);

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void buildTiles();
    void showTile(GameObject& tile, int day, const CalendarState& s) const;
    bool pay(const std::string& call, int amount) const;
    bool canPay(const std::string& call) const;

    bool built_ = false;
    bool panelWasShown_ = false;
    int shownDay_ = 0;
    double nextDayCheck_ = 0.0;
};

} // namespace rl
