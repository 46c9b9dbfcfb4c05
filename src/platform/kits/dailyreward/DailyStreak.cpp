#include "platform/kits/dailyreward/DailyStreak.h"

namespace rl {

namespace {

bool continues(const ClaimHistory& h, int today) { return h.lastDay && h.streak > 0 && *h.lastDay + 1 == today; }

} // namespace

CalendarState evaluateCalendar(const ClaimHistory& history, int today, int calendarLength) {
    if (calendarLength <= 0) return {};
    if (history.lastDay && history.streak > 0 && today <= *history.lastDay) {
        // Claimed today (or the clock went back): today's day shows as taken.
        const int day = (history.streak - 1) % calendarLength;
        return {false, day, day + 1};
    }
    if (continues(history, today)) {
        const int day = history.streak % calendarLength;
        return {true, day, day};
    }
    return {true, 0, 0};
}

ClaimHistory afterClaim(const ClaimHistory& history, int today) {
    // Wrapping add: a damaged stored streak must not overflow; a negative one starts over.
    const int streak = continues(history, today) ? static_cast<int>(static_cast<unsigned>(history.streak) + 1u) : 1;
    return {today, streak > 0 ? streak : 1};
}

} // namespace rl
