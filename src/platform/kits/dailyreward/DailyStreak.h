#pragma once
// The calendar's rule, free of clocks and stores: one claim per local day;
// claiming on the day after the last claim continues the streak, and the
// reward moves one day along the calendar, starting over after its last day;
// a missed day starts the streak and the calendar over from the first day.
//
// A clock set back before the last claim day offers nothing until the
// calendar reaches a later day again: otherwise setting the clock back and
// forth would pay every day twice.
#include <optional>

namespace rl {

struct ClaimHistory {
    std::optional<int> lastDay; // local day number of the last claim; none before the first
    int streak = 0;             // days claimed in a row, the last one included
};

struct CalendarState {
    bool claimable = false;
    int day = 0;            // calendar day (from 0) claimable today, or claimed today
    int claimedInCycle = 0; // days of the calendar already claimed in this round
};

CalendarState evaluateCalendar(const ClaimHistory& history, int today, int calendarLength);

// The history after a claim today (call only when evaluateCalendar says claimable).
ClaimHistory afterClaim(const ClaimHistory& history, int today);

} // namespace rl
