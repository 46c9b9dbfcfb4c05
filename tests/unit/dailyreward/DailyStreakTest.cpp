// The calendar's rule and the local calendar day it counts in.
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "platform/kits/dailyreward/CalendarClock.h"
#include "platform/kits/dailyreward/DailyStreak.h"

namespace rl::test {
namespace {

// Only the gap to this day number matters in the cases below; the rule is handed today as an
// argument, so no test of it reads a clock.
constexpr int kToday = 20000;

TEST(DailyStreak, OneClaimADayWalksTheCalendarAndAMissedDayStartsItOver) {
    struct Case {
        const char* what;
        ClaimHistory history;
        bool claimable;
        int day;
        // Differs from day once today is claimed: after the third claim day is 2, the zero-based
        // day just paid, and this is 3.
        int claimedInCycle;
    };
    // While today is unclaimed, day is the streak modulo 7: a streak of 9 gives 9 % 7 = 2. Once it
    // is claimed, day is (streak - 1) % 7, so a finished week still shows 6 with 7 claimed, and
    // wraps to 0 only the next morning. A last claim in the future counts as claimed today.
    const Case cases[] = {
        {"never claimed", {std::nullopt, 0}, true, 0, 0},
        {"claimed today, first day", {kToday, 1}, false, 0, 1},
        {"claimed today, third day", {kToday, 3}, false, 2, 3},
        {"claimed yesterday, one day in", {kToday - 1, 1}, true, 1, 1},
        {"claimed yesterday, six days in", {kToday - 1, 6}, true, 6, 6},
        {"claimed yesterday, the whole week done", {kToday - 1, 7}, true, 0, 0},
        {"claimed yesterday, into the second week", {kToday - 1, 9}, true, 2, 2},
        {"claimed today, the whole week done", {kToday, 7}, false, 6, 7},
        {"missed a day", {kToday - 2, 5}, true, 0, 0},
        {"missed a month", {kToday - 30, 6}, true, 0, 0},
        {"clock set back before the last claim", {kToday + 3, 4}, false, 3, 4},
        {"a damaged streak counts as none", {kToday - 1, 0}, true, 0, 0},
    };
    for (const Case& c : cases) {
        const CalendarState s = evaluateCalendar(c.history, kToday, 7);
        EXPECT_EQ(s.claimable, c.claimable) << c.what;
        EXPECT_EQ(s.day, c.day) << c.what;
        EXPECT_EQ(s.claimedInCycle, c.claimedInCycle) << c.what;
    }
    // The empty history would otherwise be claimable, so the refusal comes from the length of 0
    // alone.
    EXPECT_FALSE(evaluateCalendar({}, kToday, 0).claimable) << "an empty calendar pays nothing";
}

TEST(DailyStreak, AClaimContinuesTheStreakOnlyTheDayAfterTheLast) {
    EXPECT_EQ(afterClaim({std::nullopt, 0}, kToday).streak, 1);
    EXPECT_EQ(afterClaim({kToday - 1, 6}, kToday).streak, 7);
    EXPECT_EQ(afterClaim({kToday - 2, 6}, kToday).streak, 1);
    // The largest int cannot be incremented without undefined behaviour, so the streak starts over
    // at 1.
    EXPECT_EQ(afterClaim({kToday - 1, 2147483647}, kToday).streak, 1) << "no overflow";
    EXPECT_EQ(*afterClaim({kToday - 1, 6}, kToday).lastDay, kToday);

    // Fourteen days in a row pay the calendar through twice, in order.
    ClaimHistory h;
    std::string days;
    // Each claim feeds the next day's evaluation. At d = 7 the streak is 7 and was claimed the day
    // before, so the calendar wraps and pays day 1 again.
    for (int d = 0; d < 14; ++d) {
        const CalendarState s = evaluateCalendar(h, kToday + d, 7);
        ASSERT_TRUE(s.claimable);
        days += std::to_string(s.day + 1);
        h = afterClaim(h, kToday + d);
        EXPECT_FALSE(evaluateCalendar(h, kToday + d, 7).claimable) << "once a day";
    }
    EXPECT_EQ(days, "12345671234567");
}

// Runs with the process's time zone set to `zone`, restored afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Empty means TZ was not set at all, which the destructor restores by unsetting it; an empty
    // TZ would be a different setting.
    std::optional<std::string> previous_;
};

// timegm reads the fields as UTC whatever TZ says, so a ZoneScope changes how a moment is dated
// but not the moment itself.
CalendarClock::TimePoint utc(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so June 2024 is stored as 124 and 5.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return CalendarClock::Clock::from_time_t(::timegm(&t));
}

TEST(CalendarClock, TheDayChangesAtLocalMidnightNotAtUtcMidnight) {
    // POSIX zone strings count westward, so the minus sign puts the zone east of UTC.
    const ZoneScope zone("XYZ-10"); // ten hours ahead of UTC, no daylight saving
    // Local midnight of 2 June is 14:00 UTC on 1 June.
    EXPECT_EQ(localDayNumber(utc(2024, 6, 1, 13, 59)) + 1, localDayNumber(utc(2024, 6, 1, 14, 1)));
    // 00:01 and 23:00 local on 2 June, with UTC midnight between them.
    EXPECT_EQ(localDayNumber(utc(2024, 6, 1, 14, 1)), localDayNumber(utc(2024, 6, 2, 13, 0)));
    EXPECT_EQ(localDayNumber(utc(1970, 1, 1, 0, 0)), 0) << "10:00 local, 1 January 1970";
}

TEST(CalendarClock, ConsecutiveLocalDatesAreConsecutiveNumbers) {
    const ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3"); // with daylight saving
    struct Step {
        CalendarClock::TimePoint before;
        CalendarClock::TimePoint after;
    };
    // The spring pair is 13:00 local on both dates yet only 23 hours apart, so counting whole
    // 24-hour spans between the moments would give 0 instead of 1.
    const Step steps[] = {
        {utc(2023, 12, 31, 12, 0), utc(2024, 1, 1, 12, 0)}, // new year
        {utc(2024, 2, 28, 12, 0), utc(2024, 2, 29, 12, 0)}, // leap day
        {utc(2024, 3, 30, 12, 0), utc(2024, 3, 31, 11, 0)}, // clocks go forward
        {utc(2024, 10, 26, 12, 0), utc(2024, 10, 27, 12, 0)}, // and back
    };
    for (const Step& s : steps) EXPECT_EQ(localDayNumber(s.before) + 1, localDayNumber(s.after));
}

TEST(CalendarClock, ReadsTheFrozenMomentPlusTheOffset) {
    CalendarClock clock;
    const auto base = utc(2024, 6, 1, 12, 0);
    clock.freezeAt(base);
    EXPECT_EQ(clock.now(), base);
    clock.shift(std::chrono::hours(30));
    clock.shift(std::chrono::hours(-6));
    EXPECT_EQ(clock.now(), base + std::chrono::hours(24));
    // Replaces the 24 hours gathered by the shifts; added to them it would give -24.
    clock.setOffset(std::chrono::hours(-48));
    EXPECT_EQ(clock.now(), base - std::chrono::hours(48));
    clock.reset();
    EXPECT_EQ(clock.offset(), CalendarClock::Clock::duration::zero());
    // Reset also lifts the freeze, or now() would still read June 2024. The minute allows for the
    // two clock reads not being simultaneous.
    EXPECT_LT(std::chrono::abs(clock.now() - CalendarClock::Clock::now()), std::chrono::minutes(1));
}

} // namespace
} // namespace rl::test
