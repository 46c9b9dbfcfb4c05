/*
 * Checks that box colliders gathered under a ColliderGroup answer queries just as they would
 * standing alone. A rig of parts is built with or without a group; fan() casts rays at it from all
 * round and expectSame() compares two sets of answers. Other tests read single rays, overlaps and
 * the physics world's object count while parts are disabled, reshaped, moved between layers or
 * destroyed. Changes to transforms, sizes and layers are followed by frames() before the queries,
 * while enabling or disabling a part is expected to show at once.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "platform/physics/ColliderGroup.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace rl::test {
namespace {

constexpr int kPartLayer = 13;

// A character-like rig: a root on layer 12, a Body pivot, part boxes on
// layer 13 (one with its centre off its pivot, an arm under a shoulder
// pivot) and a layer-0 box that never joins.
struct Rig {
    GameObject* root;
    // Pivot of the arm. Turning it moves the arm without touching the arm's own local transform,
    // so a group has to notice a change in a parent.
    GameObject* shoulder;
    BoxCollider* head;
    BoxCollider* chest;
    BoxCollider* arm;
    BoxCollider* pack; // layer 0
};

class ColliderGroups : public PhysicsTest {
protected:
    Rig rig(const glm::vec3& at, bool grouped) {
        Rig r;
        r.root = &object("Root", at, 12);
        // The group sits on the root before any part exists, so the parts join as they are built.
        // Only those on kPartLayer belong to it.
        if (grouped) r.root->addComponent<ColliderGroup>().layer = kPartLayer;
        GameObject& body = object("Body", at + glm::vec3(0, 1, 0), 0, r.root);
        r.head = &box("Head", at + glm::vec3(0, 1.7f, 0), glm::vec3(0.3f), kPartLayer, &body);
        r.chest = &box("Chest", at + glm::vec3(0, 1.2f, 0), {0.5f, 0.5f, 0.3f}, kPartLayer, &body);
        // The box's middle moves to 1.25 above the root while its object stays at 1.2, which tests
        // that the offset is kept within a group.
        r.chest->center = {0, 0.05f, 0};
        r.shoulder = &object("Shoulder", at + glm::vec3(0.35f, 1.4f, 0), 0, &body);
        // The arm hangs 0.3 below the shoulder, so a swing carries it along an arc instead of
        // turning it on the spot.
        r.arm = &box("Arm", at + glm::vec3(0.35f, 1.1f, 0), {0.12f, 0.6f, 0.12f}, kPartLayer, r.shoulder);
        r.pack = &box("Pack", at + glm::vec3(0, 1.2f, -0.25f), {0.4f, 0.4f, 0.2f}, 0, &body);
        return r;
    }

    // Name of what each ray of a fan through the rig strikes, and where.
    struct Answer {
        std::string part;
        // An empty name with distance -1 stands for a miss, so misses are compared between the
        // rigs just like hits.
        float distance = -1.0f;
    };
    std::vector<Answer> fan(const glm::vec3& centre, LayerMask layers = kAllLayers) {
        std::vector<Answer> out;
        for (int yaw = 0; yaw < 360; yaw += 20) {
            const float a = glm::radians(static_cast<float>(yaw));
            // The rays start 4 units out and reach 10, far less than the 100 between the two rigs,
            // so no ray can strike the wrong one.
            const glm::vec3 from = centre + glm::vec3(std::sin(a), 0, std::cos(a)) * 4.0f;
            for (float y = 0.6f; y <= 2.0f; y += 0.05f) {
                const glm::vec3 eye = from + glm::vec3(0, y, 0);
                // The target lies 0.1 lower than the eye, so the rays slope gently down rather
                // than running parallel to the box faces.
                const auto hit = physics.raycast(eye, centre + glm::vec3(0, y - 0.1f, 0) - eye, 10.0f, layers);
                out.push_back(hit ? Answer{hit->object->name(), hit->distance} : Answer{});
                if (hit) {
                    EXPECT_EQ(hit->object, &hit->collider->gameObject());
                }
            }
        }
        return out;
    }
    static void expectSame(const std::vector<Answer>& grouped, const std::vector<Answer>& alone) {
        ASSERT_EQ(grouped.size(), alone.size());
        int hits = 0;
        for (std::size_t i = 0; i < grouped.size(); ++i) {
            EXPECT_EQ(grouped[i].part, alone[i].part) << "ray " << i;
            EXPECT_NEAR(grouped[i].distance, alone[i].distance, 1e-4f) << "ray " << i;
            hits += !grouped[i].part.empty();
        }
        // Two fans that both missed everything would agree, so a minimum number of hits keeps the
        // comparison meaningful.
        EXPECT_GT(hits, 20) << "the fan must strike the parts";
    }
    // The same pose on two rigs: walked, turned, a shoulder swung, scaled.
    static void pose(Rig& r, const glm::vec3& at, float yaw, float swing, float scale) {
        // Each value is set outright, not added to the last pose, so the cases do not build on one
        // another.
        r.root->setPosition(at);
        r.root->setRotation(quatFromEulerDegrees({0, yaw, 0}));
        r.root->transform().localScale = glm::vec3(scale);
        r.shoulder->transform().localRotation = quatFromEulerDegrees({swing, 0, 0});
    }
};

TEST_F(ColliderGroups, RaysStrikeTheSamePartsAsCollidersStandingAlone) {
    // One rig grouped, one not, far apart; every pose answered alike.
    const glm::vec3 a(0, 0, 0), b(100, 0, 0);
    Rig grouped = rig(a, true), alone = rig(b, false);
    struct Case {
        const char* label;
        glm::vec3 offset;
        float yaw, swing, scale;
    };
    const Case cases[] = {
        {"as built", {}, 0, 0, 1},
        {"walked and turned", {3, 0, -2}, 35, 0, 1},
        {"arm swung", {3, 0.5f, -2}, 35, -60, 1},
        {"arm swung back, turned about", {-4, 0, 6}, 190, 45, 1},
        {"grown", {-4, 0, 6}, 190, 45, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        pose(grouped, a + c.offset, c.yaw, c.swing, c.scale);
        pose(alone, b + c.offset, c.yaw, c.swing, c.scale);
        frames();
        expectSame(fan(a + c.offset), fan(b + c.offset));
        // With the part layer alone the pack must vanish from the answers; with the inverse mask
        // on the next line only the pack is left.
        expectSame(fan(a + c.offset, layerBit(kPartLayer)), fan(b + c.offset, layerBit(kPartLayer)));
        expectSame(fan(a + c.offset, ~layerBit(kPartLayer)), fan(b + c.offset, ~layerBit(kPartLayer)));
    }
}

TEST_F(ColliderGroups, ReportsEachPartAsItsOwnCollider) {
    Rig r = rig({0, 0, 10}, true);
    frames();
    const auto head = cast({0, 1.7f, 0}, {0, 0, 1});
    ASSERT_TRUE(head);
    EXPECT_EQ(head->collider, r.head);
    EXPECT_EQ(head->object, &r.head->gameObject());

    // Through the pack on its back (it faces the ray), then the chest: each once, nearest first.
    const auto all = physics.raycastAll({0, 1.25f, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, r.pack);
    EXPECT_EQ(all[1].collider, r.chest);

    // The sphere sits at the arm's middle and reaches down to x = 0.30, while the chest ends at
    // 0.25, so the arm is the only part touched.
    const auto touching = physics.overlapSphere({0.35f, 1.1f, 10}, 0.05f);
    EXPECT_THAT(touching, ::testing::ElementsAre(r.arm));
}

TEST_F(ColliderGroups, PartsLeaveAndJoinWithTheirCollidersAndTheGroup) {
    Rig r = rig({0, 0, 10}, true);
    const glm::vec3 eye(0, 1.7f, 0), ahead(0, 0, 1);
    frames();
    ASSERT_EQ(cast(eye, ahead)->collider, r.head);

    // No frame is run after switching the part off or on, so the very next ray must already see
    // the change.
    r.head->setEnabled(false);
    EXPECT_FALSE(cast(eye, ahead)) << "a disabled part leaves the compound";
    r.head->setEnabled(true);
    EXPECT_EQ(cast(eye, ahead)->collider, r.head);

    r.head->size = glm::vec3(0.3f, 0.3f, 2.0f);
    frames();
    // A depth of 2 around z = 10 puts the front face at 9. Doubling the scale below makes the
    // depth 4 and the face 8.
    EXPECT_NEAR(cast(eye, ahead)->distance, 9.0f, 1e-4f) << "a changed shape is rebuilt";

    r.head->gameObject().transform().localScale = glm::vec3(1, 1, 2);
    frames();
    EXPECT_NEAR(cast(eye, ahead)->distance, 8.0f, 1e-4f) << "so is a rescaled one";

    // The grouped parts count as one collision object here. A part that leaves its layer becomes
    // an object of its own and adds exactly one.
    const int grouped = physics.internals().world.getNumCollisionObjects();
    r.head->gameObject().setLayer(0);
    frames();
    EXPECT_FALSE(cast(eye, ahead, layerBit(kPartLayer))) << "a part off the group's layer stands alone";
    EXPECT_EQ(cast(eye, ahead)->collider, r.head);
    EXPECT_EQ(physics.internals().world.getNumCollisionObjects(), grouped + 1);
    r.head->gameObject().setLayer(kPartLayer);
    frames();
    EXPECT_EQ(cast(eye, ahead, layerBit(kPartLayer))->collider, r.head);
    EXPECT_EQ(physics.internals().world.getNumCollisionObjects(), grouped) << "back on the layer, back in the group";

    // Without its group every part stands alone, found as before.
    auto* group = r.root->getComponent<ColliderGroup>();
    group->setEnabled(false);
    frames();
    EXPECT_EQ(cast(eye, ahead)->collider, r.head);
    // The arm is checked as well as the head, since a group that is switched off has to release
    // every part.
    EXPECT_EQ(cast({0.35f, 1.1f, 0}, ahead)->collider, r.arm);
    group->setEnabled(true);
    frames();
    EXPECT_EQ(cast(eye, ahead)->collider, r.head);

    world.destroy(*r.arm);
    // Only the group component is destroyed, not the root, so the head must go on being found by
    // itself.
    world.destroy(*group);
    frames();
    EXPECT_FALSE(cast({0.35f, 1.1f, 0}, ahead));
    EXPECT_EQ(cast(eye, ahead)->collider, r.head);

    world.destroy(*r.root);
    frames();
    EXPECT_FALSE(cast(eye, ahead));
    // Destroying the root takes its children along, and no collider may stay registered after
    // them.
    EXPECT_EQ(physics.colliderCount(), 0u);
}

TEST_F(ColliderGroups, AGroupAddedLaterTakesInPartsAlreadyBuilt) {
    Rig r = rig({0, 0, 10}, false);
    frames();
    // The frame before this has already built the parts as separate colliders, so the new group
    // must take them over.
    r.root->addComponent<ColliderGroup>().layer = kPartLayer;
    r.shoulder->transform().localRotation = quatFromEulerDegrees({0, 0, 90});
    frames();
    // The arm now points out sideways from the shoulder at x 0.35.
    const auto arm = cast({0.65f, 3.0f, 10}, {0, -1, 0});
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->collider, r.arm);
    // The quarter turn carries the arm from 0.3 below the shoulder to 0.3 beside it, centred at x
    // 0.65 and y 1.4. Half its thickness, 0.06, puts the top at 1.46.
    EXPECT_NEAR(arm->distance, 3.0f - 1.46f, 1e-3f);
}

TEST_F(ColliderGroups, CharactersWalkPastPartsOfOtherLayersButBodiesLandOnThem) {
    floor();
    Rig r = rig({0, 0, 0}, true);
    r.chest->size = {2, 0.5f, 2}; // a table top to land on
    // A ball dropped onto the chest rests on it, as on a lone box.
    GameObject& ball = object("Ball", {-0.7f, 3, 0.5f});
    ball.addComponent<SphereCollider>().radius = 0.1f;
    ball.addComponent<Rigidbody>().mass = 1.0f;
    frames(120);
    // Chest object at 1.2, box offset 0.05, half height 0.25 and ball radius 0.1 add up to 1.6.
    EXPECT_NEAR(ball.position().y, 1.2f + 0.05f + 0.25f + 0.1f, 0.03f);

    // A walker that ignores the part layer crosses the rig's place (clear of the pack).
    auto& walker = object("Walker", {-3, 0.05f, 0.6f}, 12).addComponent<CharacterMotor>();
    walker.center = {0, 0.9f, 0};
    walker.collisionMask = static_cast<int>(~layerBit(kPartLayer));
    // 60 moves of 0.1 lead from x = -3 to 3 when nothing blocks, while the small downward part
    // keeps the walker on the floor.
    for (int i = 0; i < 60; ++i) walker.Move({0.1f, -0.05f, 0});
    EXPECT_GT(walker.gameObject().position().x, 2.5f);
}

TEST_F(ColliderGroups, ASweepSkipsOnlyThePartsInsideTheMover) {
    floor();
    // A vehicle grouped on layer 0: its hull blocks, its own driver does not.
    GameObject& cart = object("Cart", {0, 0, 0});
    // The hull and the driver's seat both join this group. The sweep therefore has to tell the
    // parts apart: skipping the whole group would let the driver through the hull, and skipping
    // nothing would pin him in his seat.
    cart.addComponent<ColliderGroup>().layer = 0;
    box("Hull", {3, 1, 0}, {1, 2, 4}, 0, &cart);
    GameObject& driverObject = object("Driver", {0, 0.05f, 0}, 0, &cart);
    auto& driver = driverObject.addComponent<CharacterMotor>();
    driver.center = {0, 0.9f, 0};
    // The seat is a child of the driver and surrounds his feet, so it overlaps the capsule from
    // the start and moves with it.
    box("Seat", {0, 0.3f, 0}, glm::vec3(0.6f), 0, &driverObject);
    frames();
    for (int i = 0; i < 60; ++i) driver.Move({0.1f, -0.05f, 0});
    // The hull's near face is at 3 - 0.5 = 2.5, and the driver's centre stays a radius short of it
    // although the moves add up to 6.
    EXPECT_LT(driverObject.position().x, 3.0f - 0.5f - driver.radius + 0.05f) << "the hull stops it";
    EXPECT_GT(driverObject.position().x, 1.5f) << "its own seat does not";
}

} // namespace
} // namespace rl::test
