#pragma once
// Registers the daily-reward calendar kit's component type
// (DailyRewardCalendar) so content can name it.
namespace rl {

void registerDailyRewardTypes();

} // namespace rl
