#pragma once
// A lifetime quest: a target amount of one statistic and the reward its
// claim pays.
#include <string>

#include "platform/reflect/TypeOf.h"

namespace ridgeline::Quests {

// Which statistic a quest measures. Time quests measure nothing: they stay at 0 %.
enum class questType { Kill = 0, HeadShot = 1, Level = 2, Time = 3 };
RL_ENUM(questType, {{"Kill", questType::Kill},
                    {"HeadShot", questType::HeadShot},
                    {"Level", questType::Level},
                    {"Time", questType::Time}})

struct QuestsInformation {
    static constexpr const char* typeName = "QuestsInformation";

    std::string questsNo; // designer's label
    std::string questsDescription;
    int target = 1; // the amount that counts as 100 %; expected positive
    // Qualified: the member shares its type's name.
    Quests::questType questType = Quests::questType::Kill;
    int reward = 0; // cash, shown in the row

    static void reflect(rl::TypeBuilder<QuestsInformation>& t) {
        t.field("questsNo", &QuestsInformation::questsNo)
            .field("questsDescription", &QuestsInformation::questsDescription)
            .field("target", &QuestsInformation::target)
            .field("questType", &QuestsInformation::questType)
            .field("reward", &QuestsInformation::reward);
    }
};

} // namespace ridgeline::Quests
