// The generated buildings as the physics sees them: an open house's windows
// let a round through and its walls stop one, and each shipped level has a
// room built round an enemy spawn point that its sniper roost can shoot into
// and see into (no crown or needles without a collider in the way).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "ShippedLevelsFixture.h"

#include "levelplay/scenery/Building.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/reflect/LoadContext.h"

namespace ridgeline::test {
namespace {

constexpr float kHead = 1.6f;

class SceneryContentTest : public ShippedLevelsTest {
protected:
    void load(const char* scene) {
        ASSERT_TRUE(world.loadSceneNow(scene));
        world.frame(1.0f / 60.0f);
        rl::PhysicsWorld::current().syncTransforms();
    }
    // Distance to the first thing a round meets from `from` toward `to`, or -1 for nothing.
    static float firstHit(glm::vec3 from, glm::vec3 to, std::string* what = nullptr) {
        const auto hit = rl::PhysicsWorld::current().raycast(from, to - from, glm::distance(from, to));
        if (hit && what) *what = rl::objectPath(*hit->object);
        return hit ? hit->distance : -1.0f;
    }
    // The first drawn thing with no collider (foliage, clutter) whose box
    // crosses the line from `from` to `to`, away from both ends and not part
    // of `target`; empty for none. Rounds pass such things, eyes do not.
    std::string firstVeil(glm::vec3 from, glm::vec3 to, const rl::GameObject& target) const {
        std::string veil;
        const float length = glm::distance(from, to);
        const glm::vec3 a = from + (to - from) * (3.0f / length); // past the roost's own frame
        const glm::vec3 b = to - (to - from) * (1.0f / length);   // short of the target's sill
        eachObject([&](rl::GameObject& o) {
            const auto* mesh = o.getComponent<rl::MeshRenderer>();
            if (!veil.empty() || !mesh || !o.activeInHierarchy() || o.getComponent<rl::Collider>()) return;
            if (mesh->shape == rl::MeshShape::Terrain || mesh->shape == rl::MeshShape::Plane || o.isDescendantOf(target)) return;
            const glm::mat4 toLocal = glm::inverse(o.worldMatrix());
            if (segmentCrossesBox(glm::vec3(toLocal * glm::vec4(a, 1.0f)), glm::vec3(toLocal * glm::vec4(b, 1.0f)),
                                  mesh->size * 0.5f)) {
                veil = rl::objectPath(o);
            }
        });
        return veil;
    }
    // Slabs: whether the segment p..q meets the box of half extents h round the origin.
    static bool segmentCrossesBox(glm::vec3 p, glm::vec3 q, glm::vec3 h) {
        float enter = 0.0f, leave = 1.0f;
        for (int i = 0; i < 3; ++i) {
            const float d = q[i] - p[i];
            if (std::abs(d) < 1e-6f) {
                if (std::abs(p[i]) > h[i]) return false;
                continue;
            }
            float t0 = (-h[i] - p[i]) / d, t1 = (h[i] - p[i]) / d;
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            if (enter > leave) return false;
        }
        return true;
    }
    void eachObject(const std::function<void(rl::GameObject&)>& fn) const {
        std::function<void(rl::GameObject&)> walk = [&](rl::GameObject& o) {
            fn(o);
            for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
        };
        for (rl::GameObject* root : world.roots()) walk(*root);
    }
};

TEST_F(SceneryContentTest, AnOpenHouseIsSeenIntoThroughItsWindowsAndStopsRoundsAtItsWalls) {
    load("Scenery");
    // "Open Flat": 7 x 3.4 x 7 at (0, 0, 20), three front windows at x = -2.33, 0 and 2.33, the door round the back.
    for (const float x : {-2.33f, 0.0f, 2.33f}) {
        EXPECT_EQ(firstHit({x, kHead, 40.0f}, {x, kHead, 20.0f}), -1.0f) << "through the front at x " << x;
    }
    EXPECT_NEAR(firstHit({-1.17f, kHead, 40.0f}, {-1.17f, kHead, 20.0f}), 40.0f - 23.5f, 0.05f) << "between two windows";
    EXPECT_NEAR(firstHit({-0.875f, 1.0f, 0.0f}, {-0.875f, 1.0f, 20.0f}), 16.55f, 0.02f) << "the shut back door";
    EXPECT_NEAR(firstHit({2.33f, 0.5f, 40.0f}, {2.33f, 0.5f, 20.0f}), 40.0f - 23.5f, 0.05f) << "under the window";
    EXPECT_NEAR(firstHit({0.0f, 10.0f, 20.0f}, {0.0f, 0.5f, 20.0f}), 10.0f - 3.65f, 0.05f) << "the ceiling";
    // "Closed Flat": 8 x 4.5 x 8 at (-13, 0, 20): its windows are panes on a solid block.
    EXPECT_NEAR(firstHit({-13.0f + 2.0f, kHead, 40.0f}, {-13.0f + 2.0f, kHead, 20.0f}), 40.0f - 24.0f, 0.05f);
}

TEST_F(SceneryContentTest, EachLevelHasARoomRoundASpawnPointItsSniperRoostCanShootInto) {
    for (const char* scene : {"Level_Desert", "Level_Harbor", "Level_Forest"}) {
        SCOPED_TRACE(scene);
        load(scene);
        std::vector<rl::GameObject*> rooms;
        std::vector<rl::GameObject*> spawns;
        eachObject([&](rl::GameObject& o) {
            if (auto* b = o.getComponent<Building>(); b && b->interior) rooms.push_back(&o);
            const rl::GameObject* parent = o.parent();
            if (parent && parent->name().starts_with("PlayerPosition") && o.name().starts_with("Spawn")) spawns.push_back(&o);
        });
        ASSERT_FALSE(rooms.empty());
        for (rl::GameObject* room : rooms) {
            SCOPED_TRACE(room->name());
            const glm::vec3 half = room->getComponent<Building>()->size * 0.5f;
            int inside = 0;
            for (rl::GameObject* spawn : spawns) {
                const glm::vec3 local = glm::inverse(room->rotation()) * (spawn->position() - room->position());
                if (std::abs(local.x) > half.x + 0.5f || std::abs(local.z) > half.z + 0.5f) continue;
                ++inside;
                // Clear of the walls by a walker's radius, not in them.
                EXPECT_LT(std::abs(local.x), half.x - 0.3f - 0.35f) << spawn->parent()->parent()->name();
                EXPECT_LT(std::abs(local.z), half.z - 0.3f - 0.35f) << spawn->parent()->parent()->name();
                const rl::GameObject* start = spawn->parent();
                if (start->name() != "PlayerPositionSniper") continue;
                const glm::vec3 eye = start->position() + glm::vec3(0.0f, kHead, 0.0f);
                const glm::vec3 head = spawn->position() + glm::vec3(0.0f, kHead, 0.0f);
                std::string what;
                const float hit = firstHit(eye, head, &what);
                EXPECT_TRUE(hit < 0.0f || hit > glm::distance(eye, head) - 0.5f)
                    << start->parent()->name() << ": a round from the roost stops at " << what << ", " << hit << " m out of "
                    << glm::distance(eye, head);
                EXPECT_EQ(firstVeil(eye, head, *room), "") << start->parent()->name() << ": hides the room from the roost";
            }
            EXPECT_GT(inside, 0) << "no spawn point in the room";
        }
    }
}

} // namespace
} // namespace ridgeline::test
