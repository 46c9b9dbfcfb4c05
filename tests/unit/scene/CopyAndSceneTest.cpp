/*
 * Checks copying of objects, scene loading and time scaling against a real World. The scenes are
 * CodeScene builders registered under names, each finishing after a set number of step() calls, so
 * progress and partly built states can be watched frame by frame. Tests advance the world with
 * frames() and read what the components went through from a shared journal. take() empties that
 * journal, so calling it just before an action leaves only the entries the action causes. Static
 * state such as CodeScene::serial and Keeper::instance goes beyond a single World and has to be
 * reset by whoever relies on its value.
 */
#include <gmock/gmock.h>

#include "Fixture.h"

namespace rl::test {
namespace {

// A scene built in code: one root per name, each with a Recorder (and a Keeper when asked).
class CodeScene final : public SceneBuilder {
public:
    // steps is how many step() calls the build takes and must be above 0, because progress()
    // divides by it.
    CodeScene(std::vector<std::string> names, bool withKeeper, int steps)
        : names_(std::move(names)), withKeeper_(withKeeper), steps_(steps) {}
    // Returns true on the call that reaches steps_: with 3 steps the results are false, false,
    // true.
    bool step() override { return ++done_ >= steps_; }
    // The cast makes this a float division: 2 of 5 steps give 0.4, where integers would give 0.
    float progress() const override { return static_cast<float>(done_) / steps_; }
    // The objects are made only here, while step() just counts, so an unfinished build holds no
    // GameObject. Ownership goes to the caller, and a second call would make a new set with a
    // higher serial.
    std::vector<std::unique_ptr<GameObject>> takeRoots() override {
        std::vector<std::unique_ptr<GameObject>> roots;
        for (const auto& n : names_) {
            auto o = std::make_unique<GameObject>(n);
            // The object is not in a world yet, so its label is set before creation runs and the
            // journal reads "c:create", not the default "R:create".
            o->addComponent<Recorder>().label = n;
            roots.push_back(std::move(o));
        }
        if (withKeeper_) {
            auto k = std::make_unique<GameObject>("Keeper");
            // Counts up before assigning: after a reset to 0 the first Keeper gets 1 and the next
            // one 2, which tells the original from its duplicates.
            k->addComponent<Keeper>().serial = ++serial;
            roots.push_back(std::move(k));
        }
        return roots;
    }
    // Shared by all builders and not reset by the fixture, so a test that compares serials sets it
    // to 0 first.
    static inline int serial = 0;

private:
    std::vector<std::string> names_;
    bool withKeeper_;
    int steps_;
    int done_ = 0;
};

class CopyAndSceneTest : public WorldTest {
protected:
    void SetUp() override {
        // The base goes first: it registers the component types and clears the journal and
        // Keeper::instance.
        WorldTest::SetUp();
        // The world gets a factory, not a builder, so a new build starts with done_ at 0. The two
        // scenes differ in root names and in length, 3 steps against 5.
        world.registerScene("One", [] { return std::make_unique<CodeScene>(std::vector<std::string>{"a", "b"}, true, 3); });
        world.registerScene("Two", [] { return std::make_unique<CodeScene>(std::vector<std::string>{"c"}, true, 5); });
    }
};

TEST_F(CopyAndSceneTest, CopyRemapsInternalReferencesAndKeepsExternalOnes) {
    auto& outside = recorder("Outside");
    GameObject& root = world.createObject("Template");
    GameObject& child = world.createObject("Child", &root);
    auto& rootRec = root.addComponent<Recorder>();
    auto& childRec = child.addComponent<Recorder>();
    rootRec.buddy = &child;
    rootRec.peer = &childRec;
    // The three cases of a reference in one list: to a child inside the copied tree, to an object
    // outside it, and to the copied root itself.
    rootRec.friends = {Ref<GameObject>(&child), Ref<GameObject>(&outside.gameObject()), Ref<GameObject>(&root)};
    childRec.buddy = &outside.gameObject();
    rootRec.counter = 7;

    GameObject& copy = world.instantiate(root);
    GameObject* copyChild = copy.findChild("Child");
    ASSERT_NE(copyChild, nullptr);
    auto* copyRec = copy.getComponent<Recorder>();
    auto* copyChildRec = copyChild->getComponent<Recorder>();
    EXPECT_EQ(copyRec->counter, 7);
    // References into the copied tree must point at the counterpart in the copy, or changing the
    // copy would reach back into the template.
    EXPECT_EQ(copyRec->buddy.get(), copyChild);
    EXPECT_EQ(copyRec->peer.get(), copyChildRec);
    EXPECT_EQ(copyRec->friends[0].get(), copyChild);
    EXPECT_EQ(copyRec->friends[1].get(), &outside.gameObject());
    EXPECT_EQ(copyRec->friends[2].get(), &copy);
    EXPECT_EQ(copyChildRec->buddy.get(), &outside.gameObject());
    EXPECT_EQ(rootRec.buddy.get(), &child) << "the original is untouched";
}

TEST_F(CopyAndSceneTest, CopyUnderParentKeepsLocalLayoutAndRunsCreation) {
    GameObject& tmpl = world.createObject("Row");
    tmpl.transform().localPosition = {1, 2, 3};
    tmpl.addComponent<Recorder>().label = "row";
    tmpl.setActive(false);
    GameObject& list = world.createObject("List");
    list.transform().localPosition = {100, 0, 0};
    // The template was active when its Recorder was added, so creation and disabling are already
    // in the journal; drop them to see the copy's entries alone.
    take();
    GameObject& copy = world.instantiate(tmpl, &list);
    EXPECT_TRUE(take().empty()) << "an inactive copy gets no entries";
    // The copy took over the template's inactive state, so its creation is put off until this
    // call.
    copy.setActive(true);
    EXPECT_THAT(take(), ::testing::ElementsAre("row:create", "row:enable"));
    EXPECT_EQ(copy.parent(), &list);
    // The local x of 1 is kept and the parent's 100 comes on top: 101 in the world.
    EXPECT_NEAR(copy.position().x, 101.0f, 1e-5f);
}

TEST_F(CopyAndSceneTest, AsyncLoadReportsProgressThenSwitches) {
    ASSERT_TRUE(world.loadSceneNow("One"));
    auto op = world.loadSceneAsync("Two");
    std::vector<float> seen;
    int guard = 0;
    // The guard ends the loop after 99 rounds, so a load that never finishes fails the test and
    // does not hang it.
    while (!op->isDone && ++guard < 100) {
        // Read before the frame runs, so the first value is 0 and the last one is from just before
        // the switch.
        seen.push_back(op->progress);
        EXPECT_EQ(world.activeSceneName(), "One");
        frames();
    }
    EXPECT_EQ(world.activeSceneName(), "Two");
    ASSERT_GE(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
    // A finished build reads 0.9 while only the switch is left.
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(world.find("a"), nullptr);
    EXPECT_NE(world.find("c"), nullptr);
}

TEST_F(CopyAndSceneTest, PreparedSceneIsBuiltAheadAndSwitchesInTheFrameAfterItsLoad) {
    int built = 0;
    world.registerScene("Counted", [&built] {
        // Counts the builders made, which shows below whether a prepared build is reused.
        ++built;
        return std::make_unique<CodeScene>(std::vector<std::string>{"d"}, false, 4);
    });
    ASSERT_TRUE(world.loadSceneNow("One"));
    world.prepareScene("Counted");
    world.prepareScene("Counted"); // asked again: the same build goes on
    EXPECT_FALSE(world.scenePrepared("Counted"));
    // Ten frames are ample for the four steps of this scene.
    frames(10);
    EXPECT_TRUE(world.scenePrepared("Counted"));
    EXPECT_EQ(world.activeSceneName(), "One") << "prepared, not switched in";
    EXPECT_EQ(world.find("d"), nullptr) << "nothing of it is live before its load";
    take();

    auto op = world.loadSceneAsync("Counted");
    EXPECT_FLOAT_EQ(op->progress, 0.9f) << "the loading bar is full at once";
    frames();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.activeSceneName(), "Counted");
    EXPECT_NE(world.find("d"), nullptr);
    EXPECT_EQ(built, 1) << "the prepared build was used, not made again";
    // The load uses the prepared build up, so the name no longer counts as prepared.
    EXPECT_FALSE(world.scenePrepared("Counted"));
}

TEST_F(CopyAndSceneTest, PreparedSceneWaitsForPendingLoadsAndOtherLoadsDropIt) {
    ASSERT_TRUE(world.loadSceneNow("One"));
    // Half-way prepared: its load goes on from where the preparing stopped.
    world.prepareScene("Two");
    // Too few frames for the five steps of "Two", so the load takes over a partly built scene. Its
    // progress then starts between 0 and 0.9, and three more frames finish it.
    frames(3);
    auto op = world.loadSceneAsync("Two");
    EXPECT_GT(op->progress, 0.0f);
    EXPECT_LT(op->progress, 0.9f);
    frames(3);
    EXPECT_TRUE(op->isDone);

    // No slice while another load is pending; a load of another scene drops it.
    world.prepareScene("One");
    auto other = world.loadSceneAsync("Two");
    // Ten frames would be enough for the three steps of "One", so scenePrepared() is false because
    // the preparation was dropped, not because it ran short of time.
    frames(10);
    EXPECT_TRUE(other->isDone);
    EXPECT_FALSE(world.scenePrepared("One"));
    world.prepareScene("One");
    // A synchronous load of another scene drops the preparation in the same way.
    ASSERT_TRUE(world.loadSceneNow("Two"));
    frames(10);
    EXPECT_FALSE(world.scenePrepared("One"));
}

TEST_F(CopyAndSceneTest, PreparedSceneThatFailsIsDroppedAndItsLoadReportsTheFailure) {
    world.registerScene("Broken", [] {
        struct Broken final : SceneBuilder {
            // Fails on the first step, so preparing and loading both meet the exception.
            bool step() override { throw std::runtime_error("bad content"); }
            float progress() const override { return 0.0f; }
            std::vector<std::unique_ptr<GameObject>> takeRoots() override { return {}; }
        };
        return std::make_unique<Broken>();
    });
    ASSERT_TRUE(world.loadSceneNow("One"));
    world.prepareScene("Nowhere"); // unknown: nothing to build
    world.prepareScene("Broken");
    EXPECT_NO_THROW(frames(3));
    // While preparing, the exception is swallowed without a log entry, since nobody has asked for
    // the scene yet.
    EXPECT_EQ(DebugLog::instance().countContaining("bad content"), 0u);
    auto op = world.loadSceneAsync("Broken");
    // The load builds again and this time the exception leaves world.frame(), which also ends the
    // loop in frames().
    EXPECT_ANY_THROW(frames(3));
    EXPECT_TRUE(op->failed);
    EXPECT_EQ(world.activeSceneName(), "One");
    EXPECT_EQ(DebugLog::instance().countContaining("bad content"), 1u);
}

TEST_F(CopyAndSceneTest, KeptAliveObjectSurvivesTwoLoadsAndLaterDuplicatesDestroyThemselves) {
    CodeScene::serial = 0;
    ASSERT_TRUE(world.loadSceneNow("One"));
    // A Ref reads null once its target is destroyed, so survival can be tested without touching
    // freed memory.
    Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->serial, 1);
    world.loadSceneAsync("Two");
    frames(10);
    world.loadSceneAsync("One");
    frames(10);
    EXPECT_EQ(world.activeSceneName(), "One");
    ASSERT_TRUE(first) << "kept alive across two loads";
    EXPECT_EQ(Keeper::instance.get(), first.get());
    int keepers = 0;
    // The comparison adds 1 for each root named "Keeper". Both later loads bring one of their own,
    // so a count of 1 means those are gone.
    for (GameObject* r : world.roots()) keepers += r->name() == "Keeper";
    EXPECT_EQ(keepers, 1) << "duplicates from later scenes destroyed themselves";
    EXPECT_TRUE(world.isKeptAlive(first->gameObject()));
}

TEST_F(CopyAndSceneTest, UnknownSceneLogsAndKeepsTheCurrentOne) {
    ASSERT_TRUE(world.loadSceneNow("One"));
    auto op = world.loadSceneAsync("Nowhere");
    frames(5);
    EXPECT_TRUE(op->failed);
    // Failure does not set isDone, so code that waits for isDone has to look at failed as well.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.activeSceneName(), "One");
    EXPECT_EQ(DebugLog::instance().countContaining("no scene named 'Nowhere'"), 1u);
}

TEST_F(CopyAndSceneTest, SceneSwitchRunsOldExitsBeforeNewEntries) {
    ASSERT_TRUE(world.loadSceneNow("One"));
    frames();
    take();
    world.loadSceneNow("Two");
    auto j = take();
    // Gives the index of the first match, or j.size() when the entry is absent. A lost "a:destroy"
    // or "a:disable" therefore fails its check, as j.size() is not less than any position.
    auto pos = [&](const std::string& e) { return std::find(j.begin(), j.end(), e) - j.begin(); };
    EXPECT_LT(pos("a:destroy"), pos("c:create"));
    EXPECT_LT(pos("a:disable"), pos("a:destroy"));
}

TEST_F(CopyAndSceneTest, SelectedElementReadsNullAfterItsObjectIsDestroyed) {
    auto& r = recorder("Button");
    world.setSelectedObject(&r.gameObject());
    EXPECT_EQ(world.selectedObject(), &r.gameObject());
    world.destroy(r.gameObject());
    // destroy() only marks the object; it goes away during this frame, and the selection reads
    // null after that.
    frames();
    EXPECT_EQ(world.selectedObject(), nullptr);
}

TEST_F(CopyAndSceneTest, TimeScaleSplitsScaledAndUnscaledTime) {
    world.setTimeScale(0.5f);
    frames(60);
    // 60 frames of 1/60 second make 1 second unscaled and, at scale 0.5, half a second scaled.
    EXPECT_NEAR(world.time().time, 0.5, 1e-5);
    EXPECT_NEAR(world.time().unscaledTime, 1.0, 1e-5);
    EXPECT_NEAR(world.time().deltaTime, 1.0f / 120.0f, 1e-6f);
    world.setTimeScale(0.0f);
    frames();
    EXPECT_EQ(world.time().deltaTime, 0.0f);
    EXPECT_GT(world.time().unscaledDeltaTime, 0.0f);
}

} // namespace
} // namespace rl::test
