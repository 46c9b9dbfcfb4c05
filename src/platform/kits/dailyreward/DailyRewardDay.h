#pragma once
// What one day of the daily-reward calendar pays; a content record
// (catalogs/daily_rewards.json holds one per calendar day, in order).
#include "platform/reflect/TypeOf.h"

namespace rl {

struct DailyRewardDay {
    static constexpr const char* typeName = "DailyRewardDay";

    int cash = 0;
    int medal = 0;

    static void reflect(TypeBuilder<DailyRewardDay>& t) {
        t.field("cash", &DailyRewardDay::cash).field("medal", &DailyRewardDay::medal);
    }
};

} // namespace rl
