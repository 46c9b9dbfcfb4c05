/*
 * Joins the stored claim history and the calendar clock to the panel's tiles, texts and button,
 * and pays out on a claim. Whether a reward waits is not kept in a member: history and day are
 * read afresh and run through evaluateCalendar each time the question comes up. Enabling builds
 * the tiles before refreshing, since Refresh fills only tiles that exist. A claim checks the
 * wallet, pays, stores the new history and then refreshes, and that last step shows the claim
 * because it reads the store again.
 */
#include "platform/kits/dailyreward/DailyRewardCalendar.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/kits/dailyreward/CalendarClock.h"
#include "platform/reflect/Listener.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

namespace rl {

RL_DEFINE_COMPONENT(DailyRewardCalendar)

namespace {

void setActive(GameObject* object, bool active) {
    // Null is skipped, so content may leave out the panel or parts of a tile.
    if (object) object->setActive(active);
}

void setText(GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->getComponent<ui::Text>()) label->text = text;
}

int today() { return localDayNumber(CalendarClock::shared().now()); }

// "Type.Operation" split at its dot; an empty type when there is none.
std::pair<std::string_view, std::string_view> splitCall(std::string_view call) {
    // The split is at the first dot: "GameEconomy.AddCash" gives "GameEconomy" and "AddCash". Both
    // parts are views into the caller's string, which must outlive them.
    const auto dot = call.find('.');
    if (dot == std::string_view::npos) return {};
    return {call.substr(0, dot), call.substr(dot + 1)};
}

} // namespace

void DailyRewardCalendar::reflect(TypeBuilder<DailyRewardCalendar>& t) {
    // The quoted names are how content and bound calls reach these members, so renaming one breaks
    // the data that uses it.
    t.field("days", &DailyRewardCalendar::days)
        .field("panel", &DailyRewardCalendar::panel)
        .field("dayContainer", &DailyRewardCalendar::dayContainer)
        .field("dayTemplate", &DailyRewardCalendar::dayTemplate)
        .field("claimButton", &DailyRewardCalendar::claimButton)
        .field("claimLabel", &DailyRewardCalendar::claimLabel)
        .field("statusText", &DailyRewardCalendar::statusText)
        .field("walletObject", &DailyRewardCalendar::walletObject)
        .field("cashCall", &DailyRewardCalendar::cashCall)
        .field("medalCall", &DailyRewardCalendar::medalCall)
        .field("showWhenReady", &DailyRewardCalendar::showWhenReady)
        .field("claimedColor", &DailyRewardCalendar::claimedColor)
        .field("todayColor", &DailyRewardCalendar::todayColor)
        .field("upcomingColor", &DailyRewardCalendar::upcomingColor)
        .op("Claim", &DailyRewardCalendar::Claim)
        .op("Show", &DailyRewardCalendar::Show)
        .op("Close", &DailyRewardCalendar::Close)
        .op("Refresh", &DailyRewardCalendar::Refresh)
        .op("IsRewardWaiting", &DailyRewardCalendar::IsRewardWaiting)
        .op("TodayIndex", &DailyRewardCalendar::TodayIndex);
}

ClaimHistory DailyRewardCalendar::history() const {
    const SettingsStore& store = prefs();
    ClaimHistory h;
    // The key is checked first so that "never claimed" stays apart from a stored day; a plain
    // default of 0 would read as a claim on 1970-01-01.
    if (store.hasKey(kLastDayKey)) h.lastDay = store.getInt(kLastDayKey, 0);
    h.streak = store.getInt(kStreakKey, 0);
    return h;
}

CalendarState DailyRewardCalendar::state() const {
    // With no days configured this yields the default state: nothing claimable, day 0.
    return evaluateCalendar(history(), today(), static_cast<int>(days.size()));
}

bool DailyRewardCalendar::IsRewardWaiting() const { return state().claimable; }

int DailyRewardCalendar::TodayIndex() const { return state().day; }

void DailyRewardCalendar::onEnable() {
    buildTiles();
    Refresh();
    if (showWhenReady && IsRewardWaiting()) Show();
}

void DailyRewardCalendar::onUpdate() {
    // While the panel is up, follow its reopening and the local midnight
    // (checked once a second, on the clock that runs while the game is paused).
    const bool shown = panel && panel->activeInHierarchy();
    if (shown) {
        const double now = world().time().unscaledTime;
        // The first update that finds the panel up refreshes at once and starts the one-second
        // timer. This covers a panel the game activated itself, without going through Show().
        if (!panelWasShown_) {
            Refresh();
            nextDayCheck_ = now + 1.0;
        } else if (now >= nextDayCheck_) {
            nextDayCheck_ = now + 1.0;
            // Tests for a different day, not a later one, so a clock set back is followed too.
            // Refresh stores the new day, so each change triggers it once.
            if (today() != shownDay_) Refresh();
        }
    }
    panelWasShown_ = shown;
}

void DailyRewardCalendar::Show() {
    setActive(panel.get(), true);
    Refresh();
}

void DailyRewardCalendar::Close() { setActive(panel.get(), false); }

void DailyRewardCalendar::buildTiles() {
    // built_ is set only once both container and template are there, so a later enable can still
    // build the tiles. After that, enabling again adds no second set, and days added later get no
    // tile.
    if (built_ || !dayContainer || !dayTemplate) return;
    built_ = true;
    for (std::size_t i = 0; i < days.size(); ++i) {
        GameObject& tile = world().instantiate(*dayTemplate, dayContainer.get());
        tile.setName(std::to_string(i));
        tile.setActive(true); // the template waits hidden
    }
}

void DailyRewardCalendar::Refresh() {
    // The day is read once and used for both the stored value and the evaluation, so they agree
    // even if midnight passes during the call.
    shownDay_ = today();
    const CalendarState s = evaluateCalendar(history(), shownDay_, static_cast<int>(days.size()));
    if (dayContainer) {
        // Child i is taken as the tile of day i, so the container's other children, if any, must
        // come after the tiles. The second bound covers a container with fewer children than days.
        for (std::size_t i = 0; i < days.size() && i < dayContainer->childCount(); ++i) {
            showTile(*dayContainer->child(i), static_cast<int>(i), s);
        }
    }
    if (statusText && !days.empty()) {
        // day counts from 0 and the text from 1. With seven days, claiming day index 6 gives (6 +
        // 1) % 7 + 1 = 1, so the text names day 1 again. The check for an empty list also keeps
        // the modulo from dividing by zero.
        statusText->text = s.claimable ? "Day " + std::to_string(s.day + 1) + " reward is ready!"
                                       : "Come back tomorrow for day " +
                                             std::to_string((s.day + 1) % static_cast<int>(days.size()) + 1);
    }
    if (claimButton) claimButton->interactable = s.claimable;
    if (claimLabel) claimLabel->text = s.claimable ? "CLAIM" : "CLAIMED";
}

void DailyRewardCalendar::showTile(GameObject& tile, int day, const CalendarState& s) const {
    const DailyRewardDay& reward = days[static_cast<std::size_t>(day)];
    // While day index 3 waits, claimedInCycle is 3, so tiles 0 to 2 are claimed and tile 3 is
    // marked as today's. After the claim it is 4 and no tile is waiting.
    const bool claimed = day < s.claimedInCycle;
    const bool waiting = s.claimable && day == s.day;
    setText(tile.findDescendant("Label"), "DAY " + std::to_string(day + 1));
    GameObject* cash = tile.findDescendant("Cash");
    setActive(cash, reward.cash > 0);
    if (cash) setText(cash->findChild("Amount"), std::to_string(reward.cash));
    GameObject* medal = tile.findDescendant("Medal");
    setActive(medal, reward.medal > 0);
    if (medal) setText(medal->findChild("Amount"), std::to_string(reward.medal));
    setActive(tile.findDescendant("Check"), claimed);
    setActive(tile.findDescendant("Today"), waiting);
    if (auto* image = tile.getComponent<ui::Image>()) image->color = claimed ? claimedColor : waiting ? todayColor : upcomingColor;
}

bool DailyRewardCalendar::Claim() {
    // One reading of the day serves both the evaluation and the stored record; two readings around
    // midnight could judge one day and record another.
    const int day = today();
    const ClaimHistory before = history();
    const CalendarState s = evaluateCalendar(before, day, static_cast<int>(days.size()));
    // An empty calendar also leaves here, so the index into days below is in range.
    if (!s.claimable) return false;
    const DailyRewardDay& reward = days[static_cast<std::size_t>(s.day)];
    // Check every payment first, so a claim is paid whole or not at all.
    if ((reward.cash > 0 && !canPay(cashCall)) || (reward.medal > 0 && !canPay(medalCall))) {
        logLine("daily reward not claimed: no wallet takes '" + cashCall + "' / '" + medalCall + "'");
        return false;
    }
    if (reward.cash > 0) pay(cashCall, reward.cash);
    if (reward.medal > 0) pay(medalCall, reward.medal);
    // Worked out from the history read before paying. With last day 100 and streak 3, a claim on
    // day 101 stores 101 and 4, while a claim on day 103 stores 103 and 1. afterClaim fills in
    // lastDay in every case, so it can be dereferenced.
    const ClaimHistory after = afterClaim(before, day);
    prefs().setInt(kLastDayKey, *after.lastDay);
    prefs().setInt(kStreakKey, after.streak);
    Refresh();
    return true;
}

namespace {

// The object that takes `call`: the named one, or the first live component's of the call's type.
GameObject* walletFor(const std::string& walletObject, const ComponentType& type) {
    // A named object is returned without a look at its components; canPay does that check itself.
    if (!walletObject.empty()) return world().find(walletObject);
    for (Component* c : world().liveComponents()) {
        if (c && !c->destroyPending() && type.isInstance(*c)) return &c->gameObject();
    }
    return nullptr;
}

} // namespace

bool DailyRewardCalendar::canPay(const std::string& call) const {
    const auto [typeName, opName] = splitCall(call);
    const ComponentType* type = TypeRegistry::instance().component(typeName);
    if (!type) return false;
    bool takesAmount = false;
    // One overload with a single parameter is enough, matching the one amount that pay sends. The
    // parameter's type is not examined.
    for (const Operation* op : type->findOperations(opName)) takesAmount = takesAmount || op->params.size() == 1;
    GameObject* wallet = takesAmount ? walletFor(walletObject, *type) : nullptr;
    if (!wallet) return false;
    // Needed for a wallet found by name, which may lack a live component of the call's type.
    for (const auto& c : wallet->components()) {
        if (!c->destroyPending() && type->isInstance(*c)) return true;
    }
    return false;
}

bool DailyRewardCalendar::pay(const std::string& call, int amount) const {
    const ComponentType* type = TypeRegistry::instance().component(splitCall(call).first);
    // Found again by the same rule canPay uses, so the check and the payment agree on the object
    // as long as the world has not changed between them.
    GameObject* wallet = type ? walletFor(walletObject, *type) : nullptr;
    // An empty string means success. The amount goes over as text, so 250 is passed as "250".
    const std::string error =
        wallet ? invokeBoundCall(*wallet, call, std::to_string(amount), true) : "no wallet for '" + call + "'";
    if (!error.empty()) logLine("daily reward payment failed: " + error);
    return error.empty();
}

} // namespace rl
