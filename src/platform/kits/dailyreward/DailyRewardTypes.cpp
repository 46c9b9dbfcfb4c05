/*
 * Makes the calendar component known by asking for its static type.
 */
#include "platform/kits/dailyreward/DailyRewardTypes.h"

#include "platform/kits/dailyreward/DailyRewardCalendar.h"

namespace rl {

void registerDailyRewardTypes() { DailyRewardCalendar::staticType(); }

} // namespace rl
