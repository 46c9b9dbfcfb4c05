/*
 * Gives each test a fresh scene in which simulated time moves when the test calls frames(). The
 * placing helpers all go through object() and return the new collider by reference, so a test can
 * set more fields before its first query or frame. Queries go straight to the physics member or
 * through cast().
 */
#pragma once
// A World with its own PhysicsWorld, stepped by the frame hook, and
// shorthands that place collider objects.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace rl::test {

// Matches one fixed physics step, so a call to frames() with no argument advances the bodies by
// one step.
inline constexpr float kFrame = 1.0f / 60.0f;

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test, so registering the types repeatedly in one process has to
        // be harmless.
        registerPhysicsTypes();
        DebugLog::instance().setEcho(false);
        installPhysics(world);
    }

    GameObject& object(const std::string& name, const glm::vec3& position, int layer = 0,
                       GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent);
        // Set after the parent is known and taken as a world position: an object placed at z = 20
        // under a parent at z = 5 gets a local z of 15.
        o.setPosition(position);
        o.setLayer(layer);
        return o;
    }
    BoxCollider& box(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer = 0,
                     GameObject* parent = nullptr) {
        auto& c = object(name, position, layer, parent).addComponent<BoxCollider>();
        // The collider is already enabled with its default size here; the new size counts from the
        // first query or sync.
        c.size = size;
        return c;
    }
    SphereCollider& sphere(const std::string& name, const glm::vec3& position, float radius, int layer = 0) {
        auto& c = object(name, position, layer).addComponent<SphereCollider>();
        c.radius = radius;
        return c;
    }
    CapsuleCollider& capsule(const std::string& name, const glm::vec3& position, float radius, float height,
                             int layer = 0) {
        auto& c = object(name, position, layer).addComponent<CapsuleCollider>();
        c.radius = radius;
        c.height = height;
        return c;
    }
    // A flat floor: a wide box whose top face is at `height`.
    BoxCollider& floor(float height = 0.0f) { return box("Floor", {0, height - 0.5f, 0}, {200, 1, 200}); }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    // The trigger setting is left at its default, which passes over triggers.
    std::optional<RayHit> cast(const glm::vec3& origin, const glm::vec3& direction, LayerMask layers = kAllLayers) {
        return physics.raycast(origin, direction, kUnlimitedDistance, layers);
    }

    PhysicsWorld physics; // declared first: outlives the world's colliders
    World world;
};

} // namespace rl::test
