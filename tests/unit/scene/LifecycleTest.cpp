/*
 * Pins down when the world calls a component's entries, when objects really disappear, and how
 * parents affect activity, lookup and placement. Most tests build a small hierarchy, clear the
 * setup's entries with take(), run frames and compare the journal with an exact list. A frame
 * makes three passes over the components in creation order: start, update, late update.
 * Destruction is only requested by destroy() and carried out within the next frame, which is why a
 * call to frames() stands between a request and its checks.
 */
#include <gmock/gmock.h>

#include "Fixture.h"

using ::testing::ElementsAre;

namespace rl::test {
namespace {

class LifecycleTest : public WorldTest {};

// Only a late pass of its own: the world stops calling its empty update.
class LateOnly : public Component {
    RL_COMPONENT(LateOnly)
public:
    static void reflect(TypeBuilder<LateOnly>&) {}

protected:
    void onLateUpdate() override { journal().push_back("L:late"); }
};
RL_DEFINE_COMPONENT(LateOnly)

TEST_F(LifecycleTest, EntriesRunInOrderAndStartPrecedesFirstUpdate) {
    GameObject& o = world.createObject("A");
    auto& r = o.addComponent<Recorder>(); // label "R" during creation
    // On an active object both entries run inside addComponent, before any frame.
    EXPECT_THAT(take(), ElementsAre("R:create", "R:enable"));
    r.label = "A";
    frames();
    EXPECT_THAT(take(), ElementsAre("A:start", "A:update", "A:late"));
    frames();
    EXPECT_THAT(take(), ElementsAre("A:update", "A:late"));
    world.destroy(o);
    EXPECT_TRUE(take().empty()) << "destruction is deferred";
    frames();
    // An object waiting for destruction gets no more frame entries.
    EXPECT_THAT(take(), ElementsAre("A:disable", "A:destroy"));
}

TEST_F(LifecycleTest, PassesRunInCreationOrder) {
    recorder("first");
    recorder("second");
    take();
    frames();
    // Each pass covers all components before the next begins, so no update sees a neighbour that
    // has not started.
    EXPECT_THAT(take(), ElementsAre("first:start", "second:start", "first:update", "second:update", "first:late",
                                    "second:late"));
}

TEST_F(LifecycleTest, ComponentsWithoutFramePassesDropOutWithoutDisturbingTheRest) {
    Recorder& first = recorder("first");
    world.createObject("Keeper").addComponent<Keeper>(); // no frame entries at all
    world.createObject("L").addComponent<LateOnly>();
    take();
    // Two frames give the world time to notice which passes the Keeper and LateOnly leave empty.
    frames(2);
    take();
    // Added after others dropped out, to show that a newcomer still takes its place at the end of
    // every pass.
    recorder("second");
    take();
    frames(2);
    // "second:start" comes in the first of the two frames only; "L:late" keeps its place between
    // the Recorders created before and after it.
    EXPECT_THAT(take(), ElementsAre("second:start", "first:update", "second:update", "first:late", "L:late",
                                    "second:late", "first:update", "second:update", "first:late", "L:late",
                                    "second:late"));
    // Removing the oldest component must not shift or skip the ones behind it.
    world.destroy(first.gameObject());
    frames();
    take();
    frames();
    EXPECT_THAT(take(), ElementsAre("second:update", "L:late", "second:late"));
}

TEST_F(LifecycleTest, InactiveObjectCreatesOnFirstActivationOnly) {
    GameObject& parent = world.createObject("P");
    parent.setActive(false);
    GameObject& child = world.createObject("C", &parent);
    child.addComponent<Recorder>().label = "C";
    EXPECT_TRUE(take().empty());
    frames();
    EXPECT_TRUE(take().empty()) << "no entries while inactive in the hierarchy";
    // Activating the parent reaches the child, whose delayed creation runs now, inside setActive
    // and not in a later frame.
    parent.setActive(true);
    EXPECT_THAT(take(), ElementsAre("C:create", "C:enable"));
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_THAT(take(), ElementsAre("C:disable", "C:enable")) << "creation runs once";
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(false);
    // activeSelf() is the child's own flag and stays as set; activeInHierarchy() also needs every
    // parent to be active.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStartOrUpdateUntilEnabled) {
    auto& r = recorder("A");
    take();
    // Disabled before its first frame, so its start is still owed.
    r.setEnabled(false);
    frames();
    EXPECT_THAT(take(), ElementsAre("A:disable"));
    r.setEnabled(true);
    frames();
    // Start is put off, not lost: enabling is journalled at once, and the start follows in the
    // next frame ahead of the update.
    EXPECT_THAT(take(), ElementsAre("A:enable", "A:start", "A:update", "A:late"));
}

TEST_F(LifecycleTest, HandlesReadNullOnlyAfterTheFrameOfDestruction) {
    auto& r = recorder("A");
    Ref<GameObject> object(&r.gameObject());
    Ref<Recorder> component(&r);
    world.destroy(r.gameObject());
    EXPECT_TRUE(object) << "still valid until the end of the frame";
    EXPECT_TRUE(component);
    frames();
    EXPECT_FALSE(object);
    // The component goes with its object, so handles to either one turn null in the same frame.
    EXPECT_FALSE(component);
    EXPECT_EQ(object.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto& a = recorder("A");
    GameObject& o = a.gameObject();
    Ref<Recorder> ref(&a);
    world.destroy(a);
    frames();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    // Only the component is gone; the object is still found at its old address.
    EXPECT_EQ(world.find("A"), &o);
}

TEST_F(LifecycleTest, DestroyingParentAndChildInOneFrameIsSafe) {
    auto& p = recorder("P");
    auto& c = recorder("C", &p.gameObject());
    world.destroy(c.gameObject());
    // Destroying the parent takes the child along, though the child already has a request of its
    // own. It must be taken down only once.
    world.destroy(p.gameObject());
    frames();
    EXPECT_EQ(world.find("P"), nullptr);
    EXPECT_EQ(world.liveComponents().size(), 0u);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyChildFindSeesAll) {
    GameObject& root = world.createObject("Root");
    GameObject& hidden = world.createObject("Hidden", &root);
    world.createObject("Leaf", &hidden);
    hidden.setActive(false);
    EXPECT_EQ(world.find("Hidden"), nullptr);
    EXPECT_EQ(world.find("Leaf"), nullptr);
    EXPECT_EQ(root.findChild("Hidden"), &hidden);
    EXPECT_NE(root.findPath("Hidden/Leaf"), nullptr);
    hidden.setActive(true);
    // From the world a path starts at a root's name, while findPath() starts below the object it
    // is called on. Both reach the same leaf.
    EXPECT_EQ(world.find("Root/Hidden/Leaf"), root.findPath("Hidden/Leaf"));
    EXPECT_EQ(world.find("Root/Nope"), nullptr);
}

TEST_F(LifecycleTest, WorldPlacementFollowsParents) {
    GameObject& parent = world.createObject("P");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localRotation = quatFromEulerDegrees({0, 90, 0});
    parent.transform().localScale = glm::vec3(2.0f);
    GameObject& child = world.createObject("C", &parent);
    child.transform().localPosition = {0, 0, 1};
    const glm::vec3 p = child.position();
    // Step by step: (0, 0, 1) times scale 2 is (0, 0, 2), yaw 90 turns it to (2, 0, 0), and the
    // parent's 10 gives x = 12.
    EXPECT_NEAR(p.x, 12.0f, 1e-4f); // +Z turned by yaw 90 is +X, scaled by 2
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // Takes a world position and converts it for the parent: at scale 2 a world y of 5 is a local
    // y of 2.5.
    child.setPosition({0, 5, 0});
    EXPECT_NEAR(child.position().y, 5.0f, 1e-4f);
    // The flag keeps the world placement. Keeping the local one would leave y at 2.5 once the
    // parent's scale is gone.
    child.setParent(nullptr, true);
    EXPECT_NEAR(child.position().y, 5.0f, 1e-4f);
    EXPECT_EQ(child.parent(), nullptr);
}

TEST_F(LifecycleTest, LookAtTurnsForwardTowardsTheTarget) {
    GameObject& o = world.createObject("Eye");
    // The object stands at the origin, so each target is also the direction to it. The last one
    // lies behind the default +Z forward.
    for (glm::vec3 target : {glm::vec3(5, 0, 0), glm::vec3(0, 3, 4), glm::vec3(-1, -1, -1), glm::vec3(0, 0, -2)}) {
        o.lookAt(target);
        const glm::vec3 f = o.forward();
        const glm::vec3 want = glm::normalize(target);
        // Both vectors have length 1, so the dot product is 1 only if they point the same way.
        EXPECT_NEAR(glm::dot(f, want), 1.0f, 1e-4f);
    }
}

} // namespace
} // namespace rl::test
