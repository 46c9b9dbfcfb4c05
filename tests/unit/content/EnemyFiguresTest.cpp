// The enemy templates as a rifle round meets them: whatever pose a soldier
// or a zombie is in while it stands, walks or runs, a round aimed at its
// head from any side reaches the head box first (its own chest or arms never
// shield it), so a head-shot mission stays winnable against either.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "ShippedLevelsFixture.h"

#include "platform/anim/Animator.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace ridgeline::test {
namespace {

class EnemyFiguresTest : public ShippedLevelsTest {};

TEST_F(EnemyFiguresTest, ARoundAimedAtTheHeadFromAnySideMeetsTheHeadInEveryGait) {
    ASSERT_TRUE(world.loadSceneNow("Scenery"));
    world.time().timeScale = 1.0f;
    // One figure at a time, so the other cannot stand in the way.
    struct Figure {
        const char* path;
        const char* hidden[3];
    };
    const Figure figures[] = {{"/Figures/Soldier Stand/Soldier", {"/Figures/Soldier Stand/Zombie", "/Figures/Zombie Stand", nullptr}},
                              {"/Figures/Zombie Stand/Zombie", {"/Figures/Zombie Stand/Soldier", "/Figures/Soldier Stand", nullptr}}};
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.path);
        for (rl::GameObject* root : world.roots()) root->setActive(true);
        world.find("Figures")->findChild("Soldier Stand")->setActive(true);
        world.find("Figures")->findChild("Zombie Stand")->setActive(true);
        for (const char* hide : f.hidden) {
            if (!hide) continue;
            rl::GameObject* o = world.find(std::string(hide).substr(1));
            ASSERT_NE(o, nullptr) << hide;
            o->setActive(false);
        }
        rl::GameObject* figure = world.find(std::string(f.path).substr(1));
        ASSERT_NE(figure, nullptr);
        auto* animator = figure->getComponent<rl::Animator>();
        for (const char* clip : {"Idle", "Walk", "Run"}) {
            SCOPED_TRACE(clip);
            animator->SetTrigger(clip);
            int shielded = 0;
            std::string by;
            for (int frame = 0; frame < 90; ++frame) {
                world.frame(1.0f / 60.0f);
                rl::PhysicsWorld::current().syncTransforms();
                const glm::vec3 head = figure->getComponent<rl::EnemyHealth>()->headPoint();
                for (int side = 0; side < 360; side += 30) {
                    for (const float rise : {-5.0f, 0.0f, 8.0f, 20.0f}) {
                        const float a = glm::radians(static_cast<float>(side)), e = glm::radians(rise);
                        const glm::vec3 from = head + 2.5f * glm::vec3(std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e));
                        const auto hit = rl::PhysicsWorld::current().raycast(from, head - from, 3.0f, rl::kit::kShotMask);
                        if (hit && hit->object->name() != "NeckHead") {
                            ++shielded;
                            by = hit->object->name() + " from " + std::to_string(side) + " degrees round, " + std::to_string(rise) +
                                 " up, frame " + std::to_string(frame);
                        }
                    }
                }
            }
            EXPECT_EQ(shielded, 0) << "rounds at the head met " << by << " (the last)";
        }
    }
}

} // namespace
} // namespace ridgeline::test
