/*
 * Tests the volume queries of the physics world: overlapSphere, which lists the colliders a sphere
 * reaches, and anyBoundsIn, which answers yes or no for an axis-aligned box. Scenes are built so
 * that the distance to each shape can be worked out by hand, then queried with different layer
 * masks and trigger settings. Lists are compared without regard to order, but a collider reported
 * twice would fail the match.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace rl::test {
namespace {

using OverlapSphere = PhysicsTest;

TEST_F(OverlapSphere, FindsWhatAnExplosionReachesOnceEach) {
    // Grenade goes off at the origin with a 5-unit radius.
    auto& nearCrate = box("NearCrate", {3, 0, 0}, glm::vec3(1));
    auto& edgeCrate = box("EdgeCrate", {0, 0, 5.4f}, glm::vec3(1)); // near face at 4.9
    box("FarCrate", {0, 0, 7}, glm::vec3(1));                        // near face at 6.5
    // The capsule's side comes to 4 - 0.4 = 3.6 from the origin, and the barrel below to 4.5 - 0.6
    // = 3.9.
    auto& enemy = capsule("Enemy", {-4, 0, 0}, 0.4f, 1.8f, 13);
    auto& barrel = sphere("Barrel", {0, 4.5f, 0}, 0.6f);
    auto& ground = object("Ground", {-10, -1, -10}).addComponent<TerrainCollider>();
    // Three samples 10 apart span 20 units, so the ground runs from -10 to 10 in x and z, one unit
    // below the blast. It needs width * depth = 9 heights.
    ground.width = ground.depth = 3;
    ground.spacing = 10.0f;
    ground.heights.assign(9, 0.0f);

    EXPECT_THAT(physics.overlapSphere({}, 5.0f),
                UnorderedElementsAre(&nearCrate, &edgeCrate, &enemy, &barrel, &ground));
    EXPECT_THAT(physics.overlapSphere({}, 5.0f, layerBit(13)), UnorderedElementsAre(&enemy));
    // The nearest surface is the ground, 1 unit away, so half a unit reaches nothing.
    EXPECT_THAT(physics.overlapSphere({}, 0.5f), IsEmpty());
}

TEST_F(OverlapSphere, CountsShapesThatContainTheSphereAndSkipsTriggers) {
    // The walls are 10 units from the centre, so the small sphere touches no face and counts as
    // overlapping because the box is solid.
    auto& room = box("Room", {}, glm::vec3(20));
    auto& zone = box("Zone", {}, glm::vec3(4));
    zone.isTrigger = true;
    EXPECT_THAT(physics.overlapSphere({}, 1.0f), UnorderedElementsAre(&room));
    EXPECT_THAT(physics.overlapSphere({}, 1.0f, kAllLayers, TriggerQuery::Collide), UnorderedElementsAre(&room, &zone));
}

TEST_F(OverlapSphere, NamesTheBodyPartInTheSphere) {
    GameObject& crate = object("Crate", {0, 0, 0});
    auto& left = crate.addComponent<BoxCollider>();
    left.center = {-3, 0, 0};
    auto& right = crate.addComponent<BoxCollider>();
    right.center = {3, 0, 0};
    // With a body on the object both boxes are parts of it, and the query still has to name the
    // part rather than the body.
    crate.addComponent<Rigidbody>().isKinematic = true;
    EXPECT_THAT(physics.overlapSphere({3, 0, 0}, 1.0f), UnorderedElementsAre(&right));
    EXPECT_THAT(physics.overlapSphere({-3, 0, 0}, 1.0f), UnorderedElementsAre(&left));
    EXPECT_THAT(physics.overlapSphere({0, 0, 0}, 4.0f), UnorderedElementsAre(&left, &right));
}

} // namespace
} // namespace rl::test

namespace rl::test {
namespace {

using BoundsIn = PhysicsTest;

TEST_F(BoundsIn, TellsWhetherAnythingCouldBeStruckInABox) {
    // A crate spanning 1..3 on every axis (plus Bullet's small contact margin),
    // a trigger beside it and a crate on layer 13 above.
    box("Crate", glm::vec3(2), glm::vec3(2));
    box("Zone", {6, 2, 2}, glm::vec3(2)).isTrigger = true;
    box("Lamp", {2, 6, 2}, glm::vec3(2), 13);
    struct Case {
        const char* label;
        // Opposite corners of the queried box, smallest coordinates first.
        glm::vec3 lo, hi;
        LayerMask layers;
        TriggerQuery triggers;
        bool expected;
    };
    // The lamp starts at y = 5, above the boxes that end at 4, so leaving out layer 0 finds
    // nothing even though the lamp's layer is still in the mask. The box below the crate stops at
    // 0.5, well short of its underside at 1 even with the margin.
    const Case cases[] = {
        {"around the crate", glm::vec3(0), glm::vec3(4), kAllLayers, TriggerQuery::Ignore, true},
        {"inside it", glm::vec3(1.5f), glm::vec3(1.6f), kAllLayers, TriggerQuery::Ignore, true},
        {"clear below it", {0, -2, 0}, {4, 0.5f, 4}, kAllLayers, TriggerQuery::Ignore, false},
        {"the crate's layer left out", glm::vec3(0), glm::vec3(4), ~layerBit(0), TriggerQuery::Ignore, false},
        {"only the trigger, ignored", {5.5f, 1.5f, 1.5f}, {6.5f, 2.5f, 2.5f}, kAllLayers, TriggerQuery::Ignore, false},
        {"only the trigger, asked for", {5.5f, 1.5f, 1.5f}, {6.5f, 2.5f, 2.5f}, kAllLayers, TriggerQuery::Collide, true},
        {"the lamp on its layer", {1.5f, 5.5f, 1.5f}, {2.5f, 6.5f, 2.5f}, layerBit(13), TriggerQuery::Ignore, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(physics.anyBoundsIn(c.lo, c.hi, c.layers, c.triggers), c.expected) << c.label;
    }
}

} // namespace
} // namespace rl::test
