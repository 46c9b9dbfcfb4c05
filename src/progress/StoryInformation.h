#pragma once
// A story: its button, the level scene that plays every one of its missions,
// and the missions in play order.
#include <string>
#include <vector>

#include "platform/reflect/TypeOf.h"
#include "progress/MissionInformation.h"

namespace ridgeline::Story {

struct StoryInformation {
    static constexpr const char* typeName = "StoryInformation";

    std::string storyNo; // designer's label
    std::string storyName;
    std::string storySceneName;
    std::string storyImage; // sprite name
    bool lockStatus = false;
    std::vector<Mission::MissionInformation> allMissionInformation;

    static void reflect(rl::TypeBuilder<StoryInformation>& t) {
        t.field("storyNo", &StoryInformation::storyNo)
            .field("storyName", &StoryInformation::storyName)
            .field("storySceneName", &StoryInformation::storySceneName).sceneName()
            .field("storyImage", &StoryInformation::storyImage)
            .field("lockStatus", &StoryInformation::lockStatus)
            .field("allMissionInformation", &StoryInformation::allMissionInformation);
    }
};

} // namespace ridgeline::Story
