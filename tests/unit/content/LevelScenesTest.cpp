// The shipped level scenes, loaded from the content folder as the game loads
// them: their structure is what the level controller trusts without checks.
#include <cmath>

#include <gtest/gtest.h>

#include "ShippedLevelsFixture.h"

#include "ads/AdsTypes.h"
#include "audio/GameAudioTypes.h"
#include "inventory/InventoryTypes.h"
#include "levelplay/DroneShots.h"
#include "levelplay/GameController.h"
#include "levelplay/LevelPlayTypes.h"
#include "levelplay/fairstart/SpawnRules.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyAiTypes.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/kits/shooter/ShooterTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/render/scene/SceneRenderTypes.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiTypes.h"
#include "progress/GameData.h"
#include "progress/ProgressTypes.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

// Loads levels the way a player reaches them: play() stores the choice, the story's scene is then
// loaded, and seconds() lets it run.
class LevelScenesTest : public ShippedLevelsTest {
protected:
    // Only writes to the store, so the tests call it before loading the story's scene. Mission is
    // an index from zero; LevelToPlay is one higher because child 0 of AllLevels is not a mission,
    // so mission 2 stores 3.
    void play(int mode, int story, int mission) {
        store->setInt(StaticKey::LastModeIndex, mode);
        store->setInt(StaticKey::LastStoryIndex, story);
        store->setInt(StaticKey::lastMissionIndexOf(story), mission);
        store->setInt(StaticKey::LevelToPlay, mission + 1);
    }
    void seconds(float s) {
        // Advances in fixed steps, so 0.5 s is about 15 frames and the result does not depend on
        // the machine's speed.
        for (float t = 0.0f; t < s; t += kStep) world.frame(kStep);
    }
    // Looked up on each call, so it follows a scene change; a reference kept across a load would
    // belong to the old scene. The loaded scene must have a controller, since the result is
    // dereferenced unchecked.
    GameController& controller() const { return *world.findComponent<GameController>(); }

    static constexpr float kStep = 1.0f / 30.0f;
};

TEST_F(LevelScenesTest, EveryStoryPlaysInALevelSceneWithALevelObjectPerMissionAfterTheRange) {
    ASSERT_TRUE(world.loadSceneNow("Level_Desert"));
    ASSERT_TRUE(GameData::instance);
    // A copy, because the loop below loads other scenes while walking the list and must not depend
    // on this GameData staying alive.
    const std::vector<Story::StoryInformation> stories = GameData::instance->allStoryInformation;
    ASSERT_EQ(stories.size(), 3u);
    for (const Story::StoryInformation& story : stories) {
        SCOPED_TRACE(story.storySceneName);
        ASSERT_TRUE(world.loadSceneNow(story.storySceneName));
        const rl::GameObject* levels = world.find("AllLevels");
        ASSERT_NE(levels, nullptr);
        // LevelToPlay is the mission index + 1: child 0 is never a mission.
        ASSERT_EQ(levels->childCount(), story.allMissionInformation.size() + 1);
        // Starts at 0: the range, though no mission, needs the same three parts with at least one
        // child each.
        for (std::size_t i = 0; i < levels->childCount(); ++i) {
            const rl::GameObject* level = levels->child(i);
            for (const char* part : {"PlayerPosition", "PlayerPositionSniper", "LevelEnemy"}) {
                const rl::GameObject* child = level->findChild(part);
                ASSERT_NE(child, nullptr) << level->name() << " " << part;
                EXPECT_GT(child->childCount(), 0u) << level->name() << " " << part;
            }
        }
        // A fair start: a point for every enemy, none at another's shoulder.
        for (std::size_t i = 1; i < levels->childCount(); ++i) {
            // From here the count starts at 1, so only missions are held to the rules on spawn
            // points.
            const rl::GameObject* level = levels->child(i);
            for (const char* mode : {"PlayerPosition", "PlayerPositionSniper"}) {
                const rl::GameObject* points = level->findChild(mode);
                EXPECT_GE(points->childCount(), level->findChild("LevelEnemy")->childCount()) << level->name() << " " << mode;
                for (std::size_t a = 0; a < points->childCount(); ++a) {
                    // Starting after a compares each pair once: four points make six pairs.
                    for (std::size_t b = a + 1; b < points->childCount(); ++b) {
                        const glm::vec3 d = points->child(a)->position() - points->child(b)->position();
                        // Only x and z count, so two points above one another are not considered
                        // apart. The thousandth allows for rounding when points are placed at
                        // exactly the spacing.
                        EXPECT_GE(std::hypot(d.x, d.z), rules::kSpawnSpacing - 1e-3f) << level->name() << " " << mode << " " << a << " " << b;
                    }
                }
            }
        }
        // The missions grow: each has at least as many enemies as the one before.
        for (std::size_t i = 2; i < levels->childCount(); ++i) {
            // i starts at 2 so that the first comparison is between two missions, not between a
            // mission and the range.
            EXPECT_GE(levels->child(i)->findChild("LevelEnemy")->childCount(),
                      levels->child(i - 1)->findChild("LevelEnemy")->childCount());
        }
    }
}

TEST_F(LevelScenesTest, ControllerAndDroneRigAreWiredAndEveryDroneClipHandsOverAtItsEnd) {
    for (const char* scene : {"Level_Desert", "Level_Harbor", "Level_Forest"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world.loadSceneNow(scene));
        ASSERT_NE(world.find("GameController"), nullptr) << "the kits find the controller by name";
        const GameController& gc = controller();
        const rl::ComponentType& type = GameController::staticType();
        // Goes through the reflected fields instead of naming them, so a reference added to
        // GameController is checked here without a change to this test.
        for (const rl::FieldInfo& f : type.fields().all()) {
            if (f.name == "PlayerHealth") continue; // found on the first frame
            // self() takes a non-const object, hence the cast; the fields are only read.
            void* value = f.address(type.self(const_cast<GameController&>(gc)));
            if (f.type->kind() == rl::ValueKind::ObjectRef || f.type->kind() == rl::ValueKind::ComponentRef) {
                EXPECT_TRUE(static_cast<rl::RefBase*>(value)->rawGet()) << f.name;
            } else if (f.type->kind() == rl::ValueKind::List) {
                const std::size_t n = f.type->size(value);
                EXPECT_GT(n, 0u) << f.name;
                for (std::size_t i = 0; i < n; ++i) {
                    // Takes it that each list in GameController holds references. A list of plain
                    // values would make this cast invalid and would need a case of its own.
                    EXPECT_TRUE(static_cast<rl::RefBase*>(f.type->element(value, i))->rawGet()) << f.name << "[" << i << "]";
                }
            }
        }
        EXPECT_EQ(gc.levelStars.size(), 3u);
        ASSERT_NE(world.find("PlayerHealth"), nullptr);
        EXPECT_NE(world.find("PlayerHealth")->findChild("Health"), nullptr);

        rl::GameObject* rig = gc._droneShots.get();
        ASSERT_NE(rig, nullptr);
        // Checked before any frame has run, since the rig is switched on once the scene plays.
        EXPECT_FALSE(rig->activeSelf()) << "the rig waits for the first frame";
        const DroneShots* drone = rig->getComponent<DroneShots>();
        ASSERT_NE(drone, nullptr);
        ASSERT_TRUE(drone->_allDroneShots);
        for (std::size_t i = 0; i < drone->_allDroneShots->childCount(); ++i) {
            const rl::GameObject* view = drone->_allDroneShots->child(i);
            EXPECT_FALSE(view->activeSelf());
            EXPECT_NE(view->findChild("Camera"), nullptr) << view->name();
        }
        const rl::Animator* animator = drone->_animator.get();
        ASSERT_NE(animator, nullptr);
        for (const char* trigger : {"0", "1", "2"}) {
            const rl::AnimatorTransition* to = nullptr;
            // Runs through all transitions without stopping, so if two share a trigger the last
            // one is examined.
            for (const auto& t : animator->transitions) {
                if (t.trigger == trigger) to = &t;
            }
            ASSERT_NE(to, nullptr) << trigger;
            const rl::AnimationClip* clip = animator->findClip(to->clip);
            ASSERT_NE(clip, nullptr) << to->clip;
            EXPECT_FALSE(clip->loop);
            ASSERT_FALSE(clip->events.empty());
            EXPECT_EQ(clip->events.back().operation, "CallByEvent.EndDrownShot");
            // The last event falls exactly at the clip's end, so the shot is shown in full before
            // EndDrownShot is called. A looping clip would have no such end, which is why loop
            // must be off.
            EXPECT_FLOAT_EQ(clip->events.back().time, clip->length);
        }
    }
}

TEST_F(LevelScenesTest, AMissionRunsFromTheCutShotToItsEnemiesStandingInTheLevel) {
    for (int story : {0, 1, 2}) {
        SCOPED_TRACE(story);
        ASSERT_TRUE(world.loadSceneNow("Level_Desert")); // for the catalog
        play(0, story, 2);
        // Loaded after play(), so that the scene starts with the stored mode, story and mission.
        ASSERT_TRUE(world.loadSceneNow(GameData::instance->allStoryInformation[story].storySceneName));
        seconds(0.5f);
        EXPECT_TRUE(controller()._droneShots->activeSelf());
        // Makes 6.5 s in all, by which time the cut shot has to be over; a longer drone clip would
        // need more time here.
        seconds(6.0f);
        EXPECT_FALSE(controller()._droneShots->activeSelf()) << "the cut shot has ended";
        EXPECT_TRUE(controller().levelObject()->activeSelf());
        const auto enemies = rl::livingEnemies(world);
        // Ties the two counts together: the enemies that are alive in the world must be as many as
        // the controller expects.
        EXPECT_EQ(static_cast<int>(enemies.size()), controller().TotalEnemy);
        for (const rl::KitEnemy* e : enemies) {
            const glm::vec3 p = e->enemyObject().position();
            EXPECT_GT(p.y, -0.5f) << "on the ground";
            // The larger of the two distances is taken, so the area is a square: (100, -180)
            // counts as 180 and lies inside.
            EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), 185.0f) << "inside the play area";
        }
        const rl::GameObject* player = world.find("Player");
        const rl::GameObject* start = controller().levelObject()->findChild("PlayerPosition");
        EXPECT_LT(glm::length(player->position() - start->position()), 1.0f) << "the player stood still on the start";
    }
}

TEST_F(LevelScenesTest, SniperModePlayersStayOnTheirRoostsAboveTheLevel) {
    for (int story : {0, 1, 2}) {
        SCOPED_TRACE(story);
        ASSERT_TRUE(world.loadSceneNow("Level_Desert")); // for the catalog
        // Mode 1 places the player at PlayerPositionSniper instead of PlayerPosition; mission 4 is
        // stored as level 5.
        play(1, story, 4);
        ASSERT_TRUE(world.loadSceneNow(GameData::instance->allStoryInformation[story].storySceneName));
        // Long enough for a player with nothing underfoot to drop well past the 0.3 allowed below.
        seconds(2.0f);
        const rl::GameObject* roost = controller().levelObject()->findChild("PlayerPositionSniper");
        const rl::GameObject* player = world.find("Player");
        EXPECT_GT(roost->position().y, 4.0f) << "a roost looks down on the level";
        // Compares height only, so the player may stand on any point of the roost.
        EXPECT_NEAR(player->position().y, roost->position().y, 0.3f) << "the player stands on it";
    }
}

} // namespace
} // namespace ridgeline::test
