// The shipped levels' ground and sky: distant ground fades into the sky before
// the sniper's view ends, the hills rise only outside the ground everyone
// stands on, and steep faces show rock.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedLevelsFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/scene/EnabledRegistry.h"
#include "platform/render/scene/Environment.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/terrain/SteepGround.h"

namespace ridgeline::test {
namespace {

constexpr const char* kLevels[] = {"Level_Desert", "Level_Harbor", "Level_Forest"};

std::vector<const rl::MeshRenderer*> renderersOf(rl::MeshShape shape) {
    std::vector<const rl::MeshRenderer*> found;
    for (const rl::MeshRenderer* m : rl::EnabledRegistry<rl::MeshRenderer>::all()) {
        if (m->shape == shape) found.push_back(m);
    }
    return found;
}

// The terrain's rendered height above its own origin at a world point, the
// highest of the four grid heights around it (a triangle over them is what
// is drawn); none when the point is off the terrain.
std::optional<float> terrainRise(const rl::MeshRenderer& terrain, const rl::HeightField& field, glm::vec3 at) {
    const glm::vec3 local = at - terrain.gameObject().position();
    const float column = local.x / field.cellSize + (field.columns - 1) * 0.5f;
    const float row = local.z / field.cellSize + (field.rows - 1) * 0.5f;
    if (column < 0 || row < 0 || column > field.columns - 1 || row > field.rows - 1) return std::nullopt;
    const int c = static_cast<int>(column), r = static_cast<int>(row);
    return std::max({field.at(c, r), field.at(c + 1, r), field.at(c, r + 1), field.at(c + 1, r + 1)});
}

class LevelGroundAndSkyTest : public ShippedLevelsTest {};

TEST_F(LevelGroundAndSkyTest, FogIsTheColourOfTheSkysHorizon) {
    for (const char* level : kLevels) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(world.loadSceneNow(level));
        const rl::Environment* env = rl::Environment::active(world);
        ASSERT_NE(env, nullptr);
        EXPECT_EQ(env->fogColor, env->skyHorizon) << "else far ground stands out against the sky";
        // The sniper's view reaches 200 m: ground past it is cut off against the sky unless fog has closed.
        EXPECT_LE(env->fogEnd, 200.0f);
        EXPECT_LT(env->fogStart, env->fogEnd);
        EXPECT_GT(env->cloudCover, 0.0f);
        EXPECT_GT(env->haze, 0.0f);
    }
}

// Every mission's spawn points, enemies and start, and the ground collider's
// whole top, stand where the rendered terrain is flat at its own height:
// what the player sees is what the colliders hold up.
TEST_F(LevelGroundAndSkyTest, HillsRiseOnlyBeyondTheGroundPeopleStandOn) {
    for (const char* level : kLevels) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(world.loadSceneNow(level));
        const auto terrains = renderersOf(rl::MeshShape::Terrain);
        ASSERT_EQ(terrains.size(), 1u);
        const rl::MeshRenderer& terrain = *terrains.front();
        const rl::MeshKey key = terrain.meshKey();
        const rl::HeightField field = rl::terrainHeights(key.size, key.segments, key.seed, key.flatSize, key.riseLength);

        std::vector<glm::vec3> standing;
        std::function<void(const rl::GameObject&)> collect = [&](const rl::GameObject& o) {
            standing.push_back(o.position());
            for (std::size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i));
        };
        const rl::GameObject* levels = world.find("AllLevels");
        ASSERT_NE(levels, nullptr);
        collect(*levels);
        for (const char* ground : {"Ground Collider", "Quay"}) {
            const rl::GameObject* o = world.find(ground);
            const rl::BoxCollider* box = o ? o->getComponent<rl::BoxCollider>() : nullptr;
            if (!box) continue;
            const glm::vec3 half = box->size * 0.5f;
            for (const float sx : {-1.0f, 1.0f})
                for (const float sz : {-1.0f, 1.0f}) standing.push_back(o->position() + glm::vec3(sx * half.x, 0, sz * half.z));
        }
        ASSERT_GT(standing.size(), 20u);
        for (const glm::vec3& p : standing) {
            const std::optional<float> rise = terrainRise(terrain, field, p);
            if (rise) {
                EXPECT_EQ(*rise, 0.0f) << p.x << " " << p.z;
            }
        }
    }
}

// The painted rock must show: a terrain with a steep colour and no face
// steep enough to take it would be paint nobody sees.
TEST_F(LevelGroundAndSkyTest, EveryLevelsHillsShowRockOnSteepFaces) {
    for (const char* level : kLevels) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(world.loadSceneNow(level));
        const rl::MeshRenderer& terrain = *renderersOf(rl::MeshShape::Terrain).at(0);
        EXPECT_GT(terrain.steepColor.a, 0.0f);
        const rl::MeshData mesh = rl::buildShapeMesh(terrain.meshKey());
        const auto rocky = std::count_if(mesh.vertices.begin(), mesh.vertices.end(),
                                         [](const rl::Vertex& v) { return rl::steepness(v.normal.y) > 0.5f; });
        EXPECT_GT(rocky, static_cast<long>(mesh.vertices.size() / 50)) << "of " << mesh.vertices.size();
    }
    ASSERT_TRUE(world.loadSceneNow("Level_Harbor"));
    const auto planes = renderersOf(rl::MeshShape::Plane);
    EXPECT_TRUE(std::any_of(planes.begin(), planes.end(), [](const rl::MeshRenderer* m) { return m->waves > 0.0f; }))
        << "the harbour's water";
}

} // namespace
} // namespace ridgeline::test
