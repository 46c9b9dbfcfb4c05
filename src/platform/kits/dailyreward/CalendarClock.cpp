/*
 * Numbers the local calendar date of a moment, so the time of day plays no part in the result.
 */
#include "platform/kits/dailyreward/CalendarClock.h"

#include <ctime>

namespace rl {

namespace {

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
int daysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first: year -1 gives era -1
    // and year 399 within it.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March, which puts the leap day last. 1 January 1970 becomes year 1969,
    // month 10, day 306 of that year, and the sum below comes to 0.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int>(doe) - 719468;
}

} // namespace

CalendarClock& CalendarClock::shared() {
    static CalendarClock clock;
    return clock;
}

int localDayNumber(CalendarClock::TimePoint t) {
    const std::time_t seconds = CalendarClock::Clock::to_time_t(t);
    ::tzset();
    std::tm local{};
    if (!::localtime_r(&seconds, &local)) return 0;
    return daysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
}

} // namespace rl
