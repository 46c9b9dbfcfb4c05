// A level described in a content file, the way designers place colliders.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"
#include "platform/reflect/SceneFile.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;

// Each test passes its whole scene as text, so the colliders come through SceneFileBuilder and are
// then queried in the fixture's physics world.
class SceneContent : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The process id keeps two test processes apart. Tests within one process share the path,
        // so TearDown has to clear it for the next.
        root = fs::temp_directory_path() / ("ridgeline-physics-" + std::to_string(::getpid()));
        fs::create_directories(root / "scenes");
    }
    void TearDown() override { fs::remove_all(root); }
    void load(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // loadSceneNow makes a builder that reads it.
        std::ofstream(root / "scenes/Level.json") << text;
        world.registerScene("Level", [this] {
            return std::make_unique<SceneFileBuilder>(root.string(), "scenes/Level.json");
        });
        ASSERT_TRUE(world.loadSceneNow("Level"));
    }
    fs::path root;
};

TEST_F(SceneContent, CollidersAndBodiesLoadFromTheirRegisteredNames) {
    load(R"({ "objects": [
      { "name": "Ground", "components": [ { "type": "MeshCollider",
          "vertices": [[-20, 0, -20], [20, 0, -20], [20, 0, 20], [-20, 0, 20]], "indices": [0, 2, 1, 0, 3, 2] } ] },
      { "name": "Hill", "position": [30, 0, 0], "components": [ { "type": "TerrainCollider",
          "width": 2, "depth": 2, "spacing": 4, "heights": [2, 2, 2, 2] } ] },
      { "name": "Enemy", "position": [0, 0, 10],
        "components": [ { "type": "CharacterMotor", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0] } ],
        "children": [ { "name": "NeckHead", "layer": 13, "tag": "Metal", "position": [0, 1.7, 0],
                        "components": [ { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] } ] } ] },
      { "name": "Pillar", "position": [5, 0, 0],
        "components": [ { "type": "CapsuleCollider", "radius": 0.5, "height": 3, "center": [0, 1.5, 0] } ] },
      { "name": "Zone", "position": [-5, 1, 0],
        "components": [ { "type": "SphereCollider", "radius": 2, "isTrigger": true } ] },
      { "name": "Grenade", "position": [0, 3, -5],
        "components": [ { "type": "SphereCollider", "radius": 0.05 },
                        { "type": "Rigidbody", "mass": 0.4, "restitution": 0.3, "drag": 0.1 } ] }
    ] })");

    // The head box sits inside the outline of the motor's capsule, so the ray is limited to layer
    // 13 to reach it.
    auto hit = cast({0, 1.7f, 0}, {0, 0, 1}, layerBit(13));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "NeckHead");
    EXPECT_EQ(hit->object->tag(), "Metal");
    // At height 1.0 the ray passes well under the head box centred at 1.7.
    hit = cast({0, 1.0f, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Enemy") << "the motor's capsule";
    // Two by two samples at spacing 4 make one cell, and the ray drops into it 2 in on both axes.
    // From 10 down to height 2 is 8.
    hit = cast({32, 10, 2}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Hill");
    EXPECT_NEAR(hit->distance, 8.0f, 1e-4f);
    EXPECT_EQ(cast({5, 2.5f, -5}, {0, 0, 1})->object->name(), "Pillar");
    // The ray runs from z -5 to 3 and crosses the sphere from -2 to 2, so only isTrigger explains
    // a miss.
    EXPECT_FALSE(physics.raycast({-5, 1, -5}, {0, 0, 1}, 8.0f)) << "a trigger";

    frames(120);
    const GameObject* grenade = world.find("Grenade");
    // At rest the centre lies one radius, 0.05, above the mesh at height 0.
    EXPECT_NEAR(grenade->position().y, 0.05f, 0.01f) << "fell onto the ground mesh";
    EXPECT_NEAR(grenade->getComponent<Rigidbody>()->drag, 0.1f, 1e-6f);
}

} // namespace
} // namespace rl::test
