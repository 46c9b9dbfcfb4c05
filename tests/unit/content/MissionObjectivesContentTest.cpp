// The shipped missions against their objectives: each type the catalog names
// finds what it needs in its level object, every story mixes the types, and
// each mode's story opens on a plain mission.
#include <set>

#include <gtest/gtest.h>

#include "ShippedLevelsFixture.h"

#include "levelplay/LevelPlayTypes.h"
#include "levelplay/objectives/BomberObjective.h"
#include "levelplay/objectives/EscapeObjective.h"
#include "levelplay/objectives/ObjectiveSet.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyAiTypes.h"
#include "platform/kits/shooter/ShooterTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/render/scene/SceneRenderTypes.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiTypes.h"
#include "ads/AdsTypes.h"
#include "audio/GameAudioTypes.h"
#include "inventory/InventoryTypes.h"
#include "progress/GameData.h"
#include "progress/ProgressTypes.h"

namespace ridgeline::test {
namespace {

using MissionObjectivesContentTest = ShippedLevelsTest;

// The missions come from GameData and the level objects from each story's own scene, so a mission
// and its routes are matched by position, not by name.
TEST_F(MissionObjectivesContentTest, EachMissionTypeFindsItsRoutesAndEveryStoryMixesTheTypes) {
    ASSERT_TRUE(world.loadSceneNow("Level_Desert"));
    ASSERT_TRUE(GameData::instance);
    // A copy, not a reference: the loop below loads another scene per story, and the list must
    // stay valid whatever a load does to the GameData object.
    const std::vector<Story::StoryInformation> stories = GameData::instance->allStoryInformation;
    for (const Story::StoryInformation& story : stories) {
        SCOPED_TRACE(story.storySceneName);
        ASSERT_TRUE(world.loadSceneNow(story.storySceneName));
        ASSERT_NE(ObjectiveSet::find(), nullptr);
        const rl::GameObject* levels = world.find("AllLevels");
        ASSERT_NE(levels, nullptr);
        std::set<Mission::missionType> types;
        for (std::size_t m = 0; m < story.allMissionInformation.size(); ++m) {
            const Mission::MissionInformation& mission = story.allMissionInformation[m];
            types.insert(mission.missionType);
            // Mission m plays in child m + 1, so the first mission uses child 1 and child 0 is
            // passed over. Reordering the children of AllLevels would check missions against the
            // wrong level.
            const rl::GameObject* level = levels->child(m + 1);
            // Escape and SuicideBomber name a child their objective looks for; the other types
            // give null and are skipped below, though they still count in the set of types.
            const char* needs = mission.missionType == Mission::missionType::Escape ? EscapeObjective::kRoutesChild
                                : mission.missionType == Mission::missionType::SuicideBomber
                                    ? BomberObjective::kRouteChild
                                    : nullptr;
            if (!needs) continue;
            const rl::GameObject* routes = level->findChild(needs);
            ASSERT_NE(routes, nullptr) << mission.missionTitle << " needs " << needs;
            EXPECT_GT(routes->childCount(), 0u) << mission.missionTitle;
            if (mission.missionType == Mission::missionType::Escape) {
                // Escape routes nest one level deeper: each exit is itself a parent, and one
                // without children fails.
                for (std::size_t r = 0; r < routes->childCount(); ++r) {
                    EXPECT_GT(routes->child(r)->childCount(), 0u) << mission.missionTitle << " exit " << r;
                }
            }
        }
        EXPECT_EQ(story.allMissionInformation.front().missionType, Mission::missionType::KillEnemy);
        // The set drops repeats, so ten missions of three types give 3 and fail.
        EXPECT_EQ(types.size(), 4u) << "every story plays all four mission types";
    }
}

} // namespace
} // namespace ridgeline::test
