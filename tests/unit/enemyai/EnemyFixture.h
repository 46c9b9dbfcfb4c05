#pragma once
// The kits' range (content/kits/range.json: ground, cover, the player and
// the enemy templates) with a recording GameController, and copies of the
// soldier and zombie templates placed where a test wants them.
#include <glm/gtc/quaternion.hpp>

#include "../shooter/KitFixture.h"
#include "platform/kits/enemyai/EnemyAiTypes.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/enemyai/HitBox.h"
#include "platform/kits/enemyai/SoldierAi.h"
#include "platform/kits/enemyai/ZombieAi.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"

namespace rl::test {

class EnemyTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        registerEnemyAiTypes();
        world.registerScene("Range", [] { return std::make_unique<SceneFileBuilder>(RIDGELINE_CONTENT_DIR, "kits/range.json"); });
        ASSERT_TRUE(world.loadSceneNow("Range"));
        world.createObject("GameController").addComponent<GameController>();
        frames(1);
    }

    GameObject& templateNamed(const std::string& name) const {
        return *world.find("Kit Range")->findPath("Enemy Templates/" + name);
    }
    // A copy of the template standing at `feet`, facing `yawDegrees` (0: +z).
    EnemyHealth& spawn(const std::string& name, const glm::vec3& feet, float yawDegrees = 180.0f) {
        GameObject& copy = world.instantiate(templateNamed(name), feet,
                                             glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
        return *copy.getComponent<EnemyHealth>();
    }
    // The same with its behaviour switched off: a target that stands still.
    EnemyHealth& target(const std::string& name, const glm::vec3& feet, float yawDegrees = 180.0f) {
        EnemyHealth& e = spawn(name, feet, yawDegrees);
        for (const auto& c : e.gameObject().components()) {
            if (auto* brain = dynamic_cast<EnemyBrain*>(c.get())) brain->setEnabled(false);
        }
        return e;
    }
    GameObject& part(const EnemyHealth& enemy, const std::string& name) const {
        return *enemy.gameObject().findDescendant(name);
    }
    void shootAt(const glm::vec3& point) {
        look().LookAt(point);
        world.input().pressKey("mouse0");
        frames(1);
        world.input().releaseKey("mouse0");
        seconds(1.3f);
    }
};

} // namespace rl::test
