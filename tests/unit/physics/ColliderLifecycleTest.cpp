/*
 * Checks when a change to a game object reaches the colliders that queries see. Each test places
 * boxes through the fixture, changes a transform, a size, an owner or the enabled state, and casts
 * along +z. The hit distance is the measure of placement: the centre's z less half the depth along
 * the ray. Moves and new sizes are expected after syncTransforms() or a frame, enabling and
 * activity at once, and destruction once a frame has ended.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace rl::test {
namespace {

using ColliderLifecycle = PhysicsTest;

const glm::vec3 kAhead(0, 0, 1);

TEST_F(ColliderLifecycle, FollowsItsObjectFromTheNextSync) {
    // The cast below comes with no sync in between, so a new collider has to be in place by its
    // first query.
    auto& c = box("Crate", {0, 0, 10}, glm::vec3(2));
    ASSERT_TRUE(cast({}, kAhead));

    c.gameObject().setPosition({5, 0, 10});
    EXPECT_TRUE(cast({}, kAhead)) << "placement is taken at sync, not on every query";
    physics.syncTransforms();
    EXPECT_FALSE(cast({}, kAhead));
    // The box now spans x 4 to 6, so the old ray misses it and a ray from x = 5 meets it.
    const auto hit = cast({5, 0, 0}, kAhead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &c);

    c.gameObject().setPosition({-5, 0, 10});
    frames(); // the frame hook syncs before the per-frame entries
    EXPECT_TRUE(cast({-5, 0, 0}, kAhead));
}

TEST_F(ColliderLifecycle, TakesRotationScaleAndParentFromTheWorldTransform) {
    GameObject& rig = object("Rig", {0, 0, 20});
    // A plank 6 long along its local x, turned to lie along the ray.
    auto& plank = box("Plank", {0, 0, 20}, {6, 0.2f, 0.2f}, 0, &rig);
    // The quarter turn lays the length of 6 along z, so the near end is at 20 - 3 = 17.
    plank.gameObject().transform().localRotation = quatFromEulerDegrees({0, 90, 0});
    physics.syncTransforms();
    auto hit = cast({}, kAhead);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 17.0f, 1e-4f);

    // The plank sits at the rig's own position, so scaling lengthens it without shifting its
    // centre: 20 - 6 = 14.
    rig.transform().localScale = glm::vec3(2);
    physics.syncTransforms();
    hit = cast({}, kAhead);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 14.0f, 1e-4f) << "the parent's scale doubles the plank";

    rig.setPosition({0, 0, 30});
    physics.syncTransforms();
    EXPECT_NEAR(cast({}, kAhead)->distance, 24.0f, 1e-4f);
}

TEST_F(ColliderLifecycle, FollowsAnyChangeUpItsHierarchy) {
    // Syncs skip colliders whose hierarchy held still; each of these moves
    // leaves the collider's own locals as they were.
    GameObject& base = object("Base", {0, 0, 5});
    // Positions given here are in world space, so Body gets a local z of 15 under Base, while Arm
    // and Hand get 0.
    GameObject& body = object("Body", {0, 0, 20}, 0, &base);
    GameObject& arm = object("Arm", {0, 0, 20}, 0, &body);
    auto& hand = box("Hand", {0, 0, 20}, glm::vec3(1), 0, &arm);
    physics.syncTransforms();
    ASSERT_NEAR(cast({}, kAhead)->distance, 19.5f, 1e-4f);

    // Hand's centre goes to 15 + 15 = 30 and its near face to 29.5.
    base.setPosition({0, 0, 15});
    physics.syncTransforms();
    EXPECT_NEAR(cast({}, kAhead)->distance, 29.5f, 1e-4f) << "the root moved";

    body.setParent(nullptr); // keeps its local 15: one ancestor fewer
    physics.syncTransforms();
    EXPECT_NEAR(cast({}, kAhead)->distance, 14.5f, 1e-4f);

    GameObject& other = object("Other", {8, 0, 0});
    // Under Other the same local 15 puts Hand at (8, 0, 15), off the first ray and onto the one
    // from x = 8.
    body.setParent(&other); // one more again
    physics.syncTransforms();
    EXPECT_FALSE(cast({}, kAhead));
    EXPECT_EQ(cast({8, 0, 0}, kAhead)->collider, &hand);

    body.setParent(&base);
    physics.syncTransforms();
    EXPECT_NEAR(cast({}, kAhead)->distance, 29.5f, 1e-4f) << "back to exactly where it stood before";

    // Body's offset is zeroed along with the scaling, as a scale of 3 would otherwise stretch it
    // from 15 to 45. Hand is then centred at 15 with an edge of 3, so its near face is at 13.5.
    base.transform().localScale = glm::vec3(3);
    body.transform().localPosition = glm::vec3(0.0f);
    physics.syncTransforms();
    EXPECT_NEAR(cast({}, kAhead)->distance, 13.5f, 1e-4f) << "an ancestor's scale rebuilds the shape";
}

TEST_F(ColliderLifecycle, FieldsSetAfterAddingCountFromTheFirstQuery) {
    GameObject& o = object("Crate", {0, 0, 10});
    auto& c = o.addComponent<BoxCollider>(); // enabled here, with the default size
    // The collider was enabled before this line, so the shape must not be fixed at that point: 10
    // - 2 = 8 shows the new size in use.
    c.size = {4, 4, 4};
    auto hit = cast({}, kAhead);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.0f, 1e-4f);

    c.size = {2, 2, 2};
    physics.syncTransforms();
    EXPECT_NEAR(cast({}, kAhead)->distance, 9.0f, 1e-4f) << "a changed size is rebuilt at sync";
}

TEST_F(ColliderLifecycle, DisabledOrInactiveCollidersAreNotHit) {
    GameObject& parent = object("Group", {});
    auto& c = box("Crate", {0, 0, 10}, glm::vec3(2), 0, &parent);
    ASSERT_TRUE(cast({}, kAhead));

    // Neither switch is followed by a sync: leaving and rejoining the world must take effect by
    // the next query.
    c.setEnabled(false);
    EXPECT_FALSE(cast({}, kAhead));
    EXPECT_EQ(c.physicsWorld(), nullptr);
    c.setEnabled(true);
    EXPECT_TRUE(cast({}, kAhead));

    parent.setActive(false);
    EXPECT_FALSE(cast({}, kAhead));
    EXPECT_TRUE(physics.overlapSphere({0, 0, 10}, 1.0f).empty());
    parent.setActive(true);
    EXPECT_TRUE(cast({}, kAhead));
}

TEST_F(ColliderLifecycle, DestroyedObjectsLeaveAtTheEndOfTheFrame) {
    GameObject& enemy = object("Enemy", {0, 0, 10});
    box("Spine", {0, 0, 10}, glm::vec3(1), 13, &enemy);
    auto& head = box("NeckHead", {0, 1, 10}, glm::vec3(0.3f), 13, &enemy);
    // This collider is on the enemy itself and the other two are on its children, so destroying
    // the enemy has to remove all three and leave the wall.
    enemy.addComponent<CapsuleCollider>();
    auto& wall = box("Wall", {0, 0, 20}, glm::vec3(2));
    ASSERT_EQ(physics.colliderCount(), 4u);

    world.destroy(enemy);
    EXPECT_TRUE(cast({}, kAhead)) << "destruction waits for the end of the frame";
    frames();
    EXPECT_EQ(physics.colliderCount(), 1u);
    const auto hit = cast({}, kAhead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    EXPECT_THAT(physics.overlapSphere({0, 0, 10}, 3.0f), ::testing::IsEmpty());

    world.destroy(wall); // a component alone, this time
    (void)head;
    frames();
    EXPECT_FALSE(cast({}, kAhead));
    EXPECT_EQ(physics.colliderCount(), 0u);
}

TEST_F(ColliderLifecycle, DestroyingOnlyTheComponentRemovesIt) {
    auto& c = box("Crate", {0, 0, 10}, glm::vec3(2));
    // The cast asks for the destroy overload that takes a Component, not a whole GameObject.
    world.destroy(static_cast<Component&>(c));
    frames();
    EXPECT_FALSE(cast({}, kAhead));
    EXPECT_EQ(physics.colliderCount(), 0u);
}

TEST_F(ColliderLifecycle, CopiesRegisterOnTheirOwn) {
    auto& original = box("Crate", {0, 0, 10}, glm::vec3(2));
    // The quaternion is the identity, as glm takes w first. Original and copy are 5 apart and 2
    // wide, so neither ray can strike the other's box.
    GameObject& copy = world.instantiate(original.gameObject(), glm::vec3(5, 0, 10), glm::quat(1, 0, 0, 0));
    auto* copied = copy.getComponent<BoxCollider>();
    ASSERT_NE(copied, nullptr);
    physics.syncTransforms();
    EXPECT_EQ(cast({}, kAhead)->collider, &original);
    EXPECT_EQ(cast({5, 0, 0}, kAhead)->collider, copied);

    world.destroy(original.gameObject());
    frames();
    EXPECT_FALSE(cast({}, kAhead));
    EXPECT_EQ(cast({5, 0, 0}, kAhead)->collider, copied);
}

TEST_F(ColliderLifecycle, APhysicsWorldDyingFirstLeavesItsCollidersDetached) {
    // The box belongs to the fixture's World, so this pointer stays good after the inner physics
    // world is gone.
    BoxCollider* c = nullptr;
    {
        PhysicsWorld level; // current while it lives
        c = &box("Crate", {0, 0, 10}, glm::vec3(2));
        EXPECT_EQ(c->physicsWorld(), &level);
        EXPECT_TRUE(level.raycast({}, kAhead));
        EXPECT_FALSE(physics.raycast({}, kAhead));
    }
    EXPECT_EQ(&PhysicsWorld::current(), &physics);
    // The dying world has to clear its colliders' link to it, or the setEnabled(false) below would
    // work on a destroyed object.
    EXPECT_EQ(c->physicsWorld(), nullptr);
    c->setEnabled(false);
    c->setEnabled(true); // registers with the current one now
    EXPECT_TRUE(cast({}, kAhead));
    world.destroy(c->gameObject());
    frames();
}

} // namespace
} // namespace rl::test
