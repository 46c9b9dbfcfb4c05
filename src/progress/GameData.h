#pragma once
// The mode and story catalogs. Kept alive, so the menu and every level scene
// read the same catalog: the first GameData serves the whole run and one
// placed in a later scene removes itself.
#include <vector>

#include "platform/reflect/ComponentType.h"
#include "progress/ModeInformation.h"
#include "progress/StoryInformation.h"

namespace ridgeline {

class GameData : public rl::Component {
    RL_COMPONENT(GameData)
public:
    static inline rl::Ref<GameData> instance;

    std::vector<Mode::ModeInformation> allModeInformation;
    std::vector<Story::StoryInformation> allStoryInformation;

    static void reflect(rl::TypeBuilder<GameData>& t) {
        t.field("allModeInformation", &GameData::allModeInformation)
            .field("allStoryInformation", &GameData::allStoryInformation);
    }

protected:
    void onCreate() override;
};

} // namespace ridgeline
