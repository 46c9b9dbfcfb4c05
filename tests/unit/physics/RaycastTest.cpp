/*
 * Tests ray queries: what a ray strikes, at what distance, with which normal, and how layers and
 * triggers filter it. A table-driven part runs one ray against each kind of shape, with place()
 * building the shape and returning the ray and the normal to expect. The tests after it cover
 * whole scenes, such as sorting several hits, naming one collider among many on a body, and
 * starting inside a shape.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace rl::test {
namespace {

enum class Shape { Box, TurnedBox, Sphere, Capsule, CapsuleCap, MeshBox, MeshPlane, Terrain };

struct RayCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use just
    // letters, digits and underscores.
    const char* label;
    Shape shape;
    int layer;
    LayerMask mask;
    bool hits;
};

// Every shape faces the ray with a surface 9 units from the origin.
class RayShapes : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
protected:
    // What place() built, with the ray to send at it and the surface normal that ray should
    // report.
    struct Target {
        Collider* collider;
        glm::vec3 origin, direction, normal;
    };
    Target place(Shape shape, int layer) {
        const glm::vec3 ahead(0, 0, 10), forward(0, 0, 1), facing(0, 0, -1);
        switch (shape) {
        case Shape::Box:
            return {&box("Target", ahead, glm::vec3(2), layer), {}, forward, facing};
        case Shape::TurnedBox: {
            // 6 deep unturned; a quarter turn about y leaves 2 along the ray.
            auto& b = box("Target", ahead, {2, 2, 6}, layer);
            // If the turn were lost, the near face would be at 10 - 3 = 7 instead of 9.
            b.gameObject().transform().localRotation = quatFromEulerDegrees({0, 90, 0});
            return {&b, {}, forward, facing};
        }
        case Shape::CapsuleCap:
            // The height of 3 includes both caps, so the top is at y = 1.5, 9 below the ray's
            // start at 10.5. The ray runs down the axis and meets the cap, not the side.
            return {&capsule("Target", {}, 0.5f, 3.0f, layer), {0, 10.5f, 0}, {0, -1, 0}, {0, 1, 0}};
        case Shape::Sphere:
            return {&sphere("Target", ahead, 1.0f, layer), {}, forward, facing};
        case Shape::Capsule:
            return {&capsule("Target", ahead, 1.0f, 3.0f, layer), {}, forward, facing};
        case Shape::MeshBox: {
            auto& m = object("Target", ahead, layer).addComponent<MeshCollider>();
            m.setBox(glm::vec3(2));
            return {&m, {}, forward, facing};
        }
        case Shape::MeshPlane: {
            auto& m = object("Target", {0, 1, 0}, layer).addComponent<MeshCollider>();
            // The plane lies at y = 1 and faces up, so the ray from y = 10 travels 9.
            m.setPlane(4, 4);
            return {&m, {0, 10, 0}, {0, -1, 0}, {0, 1, 0}};
        }
        case Shape::Terrain: {
            // Rises 0.5 per unit along x: 2.5 high at x = 5, where the ray comes down from 11.5.
            auto& t = object("Target", {0, 0, 0}, layer).addComponent<TerrainCollider>();
            t.width = 11;
            t.depth = 11;
            t.spacing = 1.0f;
            // Heights are stored row by row with x running fastest. Swapped axes would still give
            // 2.5 at x = z = 5, but the slope would tilt along z and the normal check would fail.
            for (int z = 0; z < t.depth; ++z)
                for (int x = 0; x < t.width; ++x) t.heights.push_back(0.5f * static_cast<float>(x));
            return {&t, {5, 11.5f, 5}, {0, -1, 0}, glm::normalize(glm::vec3(-0.5f, 1, 0))};
        }
        }
        return {};
    }
};

TEST_P(RayShapes, HitsAtTheSurfaceOnlyWhenTheMaskHasTheLayer) {
    const RayCase& c = GetParam();
    const Target t = place(c.shape, c.layer);
    // The direction is deliberately three units long: raycast has to normalize it, or the distance
    // would come out as 3 instead of 9.
    const auto hit = physics.raycast(t.origin, t.direction * 3.0f, 100.0f, c.mask);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->point, t.origin + t.direction * 9.0f), 0.0f, 1e-4f);
    // For unit vectors a dot product above 0.999 allows about 2.5 degrees between them.
    EXPECT_GT(glm::dot(hit->normal, t.normal), 0.999f) << hit->normal.x << " " << hit->normal.y << " " << hit->normal.z;
    EXPECT_EQ(hit->collider, t.collider);
    EXPECT_EQ(hit->object, &t.collider->gameObject());
}

// The masks cover a single layer, several layers, each layer but one, and none at all. A row with
// hits = false still places its shape in the ray's path, so the mask alone accounts for the miss.
INSTANTIATE_TEST_SUITE_P(
    Table, RayShapes,
    ::testing::Values(RayCase{"box_all", Shape::Box, 0, kAllLayers, true},
                      RayCase{"box_own_layer", Shape::Box, 13, layerBit(13), true},
                      RayCase{"box_other_layers", Shape::Box, 13, ~layerBit(13), false},
                      RayCase{"box_turned", Shape::TurnedBox, 0, kAllLayers, true},
                      RayCase{"capsule_cap", Shape::CapsuleCap, 13, layerBit(13), true},
                      RayCase{"sphere_own_layer", Shape::Sphere, 5, layerBit(5) | layerBit(0), true},
                      RayCase{"sphere_other_layer", Shape::Sphere, 5, layerBit(4), false},
                      RayCase{"capsule_hitbox_layer", Shape::Capsule, 13, layerBit(13), true},
                      RayCase{"capsule_no_layers", Shape::Capsule, 13, 0, false},
                      RayCase{"meshbox_layer31", Shape::MeshBox, 31, layerBit(31), true},
                      RayCase{"meshbox_other_layer", Shape::MeshBox, 31, layerBit(30), false},
                      RayCase{"plane_all", Shape::MeshPlane, 0, kAllLayers, true},
                      RayCase{"terrain_own_layer", Shape::Terrain, 8, layerBit(8), true},
                      RayCase{"terrain_other_layer", Shape::Terrain, 8, ~layerBit(8), false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsTest, NearestHitWinsAndRaycastAllOrdersByDistance) {
    // Created out of order so the result cannot follow creation order.
    auto& far = box("Far", {0, 0, 15}, glm::vec3(1));
    // The near faces lie at 4.5 for this box, 9.5 for Mid and 14.5 for Far. It has a layer of its
    // own so that a mask can drop it and leave the other two.
    auto& near = box("Near", {0, 0, 5}, glm::vec3(1), 2);
    auto& mid = box("Mid", {0, 0, 10}, glm::vec3(1));

    auto hit = cast({}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);

    hit = cast({}, {0, 0, 1}, ~layerBit(2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &mid) << "the mask skips the nearest";

    const auto all = physics.raycastAll({}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &near);
    EXPECT_EQ(all[1].collider, &mid);
    EXPECT_EQ(all[2].collider, &far);
    EXPECT_LT(all[0].distance, all[1].distance);
    EXPECT_LT(all[1].distance, all[2].distance);

    EXPECT_FALSE(physics.raycast({}, {0, 0, 1}, 4.4f)) << "max distance stops short of the nearest";
    // A reach of 12 takes in the faces at 4.5 and 9.5 but not the one at 14.5.
    EXPECT_EQ(physics.raycastAll({}, {0, 0, 1}, 12.0f).size(), 2u);
    EXPECT_FALSE(cast({}, {0, 0, -1})) << "nothing behind";
    // A zero vector cannot be normalized, so the query has to answer with no hit.
    EXPECT_FALSE(cast({}, {0, 0, 0})) << "no direction, no ray";
}

TEST_F(PhysicsTest, RaycastAllReportsAMeshOnceAtItsNearTriangle) {
    auto& m = object("Crate", {0, 0, 10}).addComponent<MeshCollider>();
    // The ray crosses the mesh at 9 and again at 11, and the single result must carry the nearer
    // distance.
    m.setBox(glm::vec3(2));
    const auto all = physics.raycastAll({}, {0, 0, 1});
    ASSERT_EQ(all.size(), 1u) << "the front and back faces are one collider";
    EXPECT_NEAR(all[0].distance, 9.0f, 1e-4f);
}

TEST_F(PhysicsTest, AimRayNamesTheBodyPartItHits) {
    // An enemy: body-part boxes on the hit-box layer, behind a low wall.
    GameObject& enemy = object("Enemy", {0, 0, 50});
    box("Spine", {0, 1.2f, 50}, {0.5f, 0.8f, 0.3f}, 13, &enemy);
    // The head spans y 1.65 to 1.95 and the spine 0.8 to 1.6, so the rays at 1.8 and 1.2 each meet
    // one part and pass over the wall, whose top is at 1.
    auto& head = box("NeckHead", {0, 1.8f, 50}, {0.25f, 0.3f, 0.25f}, 13, &enemy);
    // The tag is set on the part and not on the enemy, so reading it from the hit shows that the
    // hit names the child object.
    head.gameObject().setTag("Metal");
    box("Wall", {0, 0.5f, 30}, {4, 1, 0.3f});
    const LayerMask aim = layerBit(0) | layerBit(13);

    auto hit = cast({0, 1.8f, 0}, {0, 0, 1}, aim);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "NeckHead");
    EXPECT_EQ(hit->object->tag(), "Metal");
    EXPECT_EQ(hit->collider, &head);
    EXPECT_EQ(hit->object->layer(), 13);

    hit = cast({0, 1.2f, 0}, {0, 0, 1}, aim);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Spine");

    hit = cast({0, 0.5f, 0}, {0, 0, 1}, aim);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Wall");
    // The ray climbs 0.014 per unit. It is at y = 0.92 when it reaches the wall, still below the
    // top, and at about 1.2 by the spine's face at z = 49.85.
    hit = cast({0, 0.5f, 0}, {0, 0.014f, 1}, layerBit(13));
    ASSERT_TRUE(hit) << "a hit-box-only mask sees through the wall";
    EXPECT_EQ(hit->object->name(), "Spine");
}

TEST_F(PhysicsTest, EachColliderOfAnObjectIsItsOwnHit) {
    GameObject& o = object("Twin", {0, 0, 10});
    auto& left = o.addComponent<BoxCollider>();
    left.center = {-2, 0, 0};
    auto& right = o.addComponent<SphereCollider>();
    right.center = {2, 0, 0};

    EXPECT_EQ(cast({-2, 0, 0}, {0, 0, 1})->collider, &left);
    EXPECT_EQ(cast({2, 0, 0}, {0, 0, 1})->collider, &right);

    // The same two as parts of one body.
    o.addComponent<Rigidbody>().isKinematic = true;
    // The body was added after the colliders were in use, so they are synced before their link to
    // it is read.
    physics.syncTransforms();
    EXPECT_EQ(left.attachedRigidbody(), o.getComponent<Rigidbody>());
    const auto a = cast({-2, 0, 0}, {0, 0, 1});
    const auto b = cast({2, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->collider, &left);
    EXPECT_EQ(b->collider, &right);
    EXPECT_EQ(b->object, &o);
}

TEST_F(PhysicsTest, TriggersAreSkippedUnlessAsked) {
    auto& zone = box("Zone", {0, 0, 5}, glm::vec3(2));
    // The trigger's face is at 4 and the wall's at 9, so passing over the trigger changes which
    // collider is returned.
    zone.isTrigger = true;
    auto& wall = box("Wall", {0, 0, 10}, glm::vec3(2));

    EXPECT_EQ(cast({}, {0, 0, 1})->collider, &wall);
    const auto hit = physics.raycast({}, {0, 0, 1}, 100.0f, kAllLayers, TriggerQuery::Collide);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &zone);
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderPassesOutOfIt) {
    // The capsule reaches from y = -0.9 to 0.9, and its upper cap begins at 0.5. All three of the
    // first casts therefore start within it and must not report it.
    capsule("Player", {0, 0, 0}, 0.4f, 1.8f);
    auto& wall = box("Wall", {0, 0, 10}, glm::vec3(2));
    auto& ground = box("Ground", {0, -2, 0}, {4, 1, 4});
    auto& ball = sphere("Ball", {3, 0, -10}, 1.0f);
    // The crate shares its centre with the ball, so one ray has to leave two shapes before it can
    // strike Far.
    auto& crate = box("Crate", {3, 0, -10}, glm::vec3(1));
    auto& far = box("Far", {3, 0, 10}, glm::vec3(2));
    EXPECT_EQ(cast({0, 0.5f, 0}, {0, 0, 1})->collider, &wall);
    EXPECT_EQ(cast({0, 0, 0}, {0, -1, 0})->collider, &ground) << "along the capsule's axis";
    EXPECT_EQ(cast({0, 0.85f, 0}, {0, -1, 0})->collider, &ground) << "from inside its upper cap";
    const auto out = cast({3, 0, -10}, {0, 0, 1});
    ASSERT_TRUE(out);
    EXPECT_EQ(out->collider, &far) << "out of a sphere and a box";
    (void)ball;
    (void)crate;
}

TEST_F(PhysicsTest, LongRaysKeepTheirPrecision) {
    box("Far", {0, 0, 1000}, glm::vec3(2));
    const auto hit = cast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The tolerance is wider than for short rays, but still only one part in 100,000 of the
    // distance.
    EXPECT_NEAR(hit->distance, 999.0f, 0.01f);
}

} // namespace
} // namespace rl::test
