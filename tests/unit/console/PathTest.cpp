/*
 * Checks how the text of a path or target is turned into an object, a field or an operation. There
 * are three outcomes: something is found, well-formed text matches nothing, or text that is
 * malformed or names an unknown type or field throws a CommandError. Most tests are tables walked
 * by one loop, with the path in the failure message. They go through findObject when only the
 * object matters, and through locate when the reason for a miss or the place itself is needed. The
 * last two tests change the world first and then look the same paths up again.
 */
#include "ConsoleFixture.h"
#include "platform/console/TargetResolver.h"
#include "platform/reflect/LoadContext.h"

namespace rl::test {
namespace {

class PathTest : public ConsoleTest {
protected:
    TargetResolver resolver{host.world()};
    // A miss comes back as nullptr without its reason, while an invalid path throws, so callers
    // must expect both.
    GameObject* at(const std::string& path) { return resolver.findObject(path); }
};

// A leading slash ties the first segment to the roots; without it the search starts at any depth.
// That is why "Player" finds an object and "/Player" does not.
TEST_F(PathTest, EveryFormFindsItsObject) {
    struct Case {
        const char* path;
        GameObject* want;
    };
    // Numbers after # count from zero: "/Level/#1/#0" takes Level's second child and then that
    // object's first, which is grunt1. A double slash skips any number of levels, so "Level//Ammo"
    // passes over Pack.
    const Case cases[] = {
        {"/Level", level},
        {"/Level/Player/Gun", gun},
        {"Player/Gun", gun},            // first Player depth first: Level's, not Other's
        {"Player", player},
        {"/Other/Player/Head", head},
        {"Head", head},
        {"Ammo", ammo},                 // under an inactive object
        {"Pack/Ammo", ammo},
        {"Level//Ammo", ammo},
        {"/Level//Gun", gun},
        {"Other//Head", head},
        {"//Head", head},
        {"/Level/#1", enemies},
        {"/Level/#1/#0", grunt1},
        {"/Level/#1/#1", grunt2},
        {"Enemies/#1", grunt2},
        {"/#1", other},
        {"#2", keeper},                 // kept-alive roots follow the scene's
        {"/Keeper", keeper},
        {"Note: read me", note},        // a colon not followed by Type.member
        {"/Level/Note: read me", note},
        {"@Recorder", level},           // the first live one, in creation order
        {"@Probe", gun},
        {"@Keeper", keeper},
        {"@Recorder.buddy", gun},       // an object reference
        {"@Recorder.peer", gun},        // a component reference: its object
        {"@Recorder.friends[1]", head},
        {"@Recorder.friends[0]/#1", grunt2},
        {"Gun:Recorder", gun},
        {"Level:Recorder.friends[0]", enemies},
        {"/Level:Recorder.peer:Probe", gun},
        {"Nope", nullptr},
        {"/Player", nullptr},           // not a root
        {"/Level/#9", nullptr},
        {"Level//Head", nullptr},
        {"@Recorder.friends[5]", nullptr},
        {"Gun:Keeper", nullptr},
        {"Gun:Recorder.buddy", nullptr}, // a null reference
        {"@Recorder.buddy/Nope", nullptr},
        {"@LoudRecorder", nullptr},     // registered, none alive
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that a path which throws is compared as nullptr and not as the
        // object of the row before.
        GameObject* found = nullptr;
        EXPECT_NO_THROW(found = at(c.path)) << c.path;
        // objectPath needs an object to dereference, hence the test for null inside the message.
        EXPECT_EQ(found, c.want) << c.path << " found " << (found ? objectPath(*found) : "nothing");
    }
}

TEST_F(PathTest, TextThatCanNeverNameAnythingIsAnError) {
    struct Case {
        const char* path;
        const char* error;
    };
    // Columns count from 1. "@Recorder" is nine characters long, so the stray # stands at column
    // 10, and the segment missing after the eight characters of "/Level//" is reported at column
    // 9.
    const Case cases[] = {
        {"", "an empty path names nothing"},
        {"@Nope", "no component type named 'Nope'"},
        {"@", "expected a component type name at column 2 of '@'"},
        {"Gun:Nope.x", "no component type named 'Nope'"},
        {"@Recorder.nofield", "Recorder has no field 'nofield' (fields: label, counter, speed, flag, mood, offset, tint, buddy, peer, friends, rewards)"},
        {"@Recorder.counter", "'@Recorder.counter' is an int, not an object reference"},
        {"@Recorder.label[0]", "'@Recorder.label' is not a list"},
        {"@Recorder.friends[x]", "expected [index] at column 18 of '@Recorder.friends[x]'"},
        {"@Recorder.friends[1", "expected [index] at column 18 of '@Recorder.friends[1'"},
        {"@Recorder.counter.x", "'@Recorder.counter' has no members: '.x' needs a component or a record"},
        {"/Level//", "empty path segment at column 9 of '/Level//'"},
        {"@Recorder#", "unexpected '#' at column 10 of '@Recorder#'"},
    };
    for (const Case& c : cases) {
        try {
            at(c.path);
            // Reached only if nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining rows still run.
            ADD_FAILURE() << c.path << " resolved";
        } catch (const CommandError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.path;
        }
    }
}

TEST_F(PathTest, MissingObjectsSayWhatIsMissing) {
    struct Case {
        const char* path;
        const char* missing;
    };
    // The message names the part that did resolve, then the step that failed:
    // "@Recorder.friends[5]" blames '@Recorder.friends'. With 3 roots the valid numbers are #0 to
    // #2, so "/#7" is a miss and not an error.
    const Case cases[] = {
        {"Nope", "no object named 'Nope'"},
        {"/Player", "no root object named 'Player'"},
        {"/#7", "there is no root #7 (3 roots)"},
        {"/Level/#9", "'/Level' has no child #9 (it has 3)"},
        {"Level/Gun", "'Level' has no child named 'Gun'"},
        {"Level//Head", "'Level' has no descendant named 'Head'"},
        {"@Recorder.friends[5]", "'@Recorder.friends' has no element 5 (it has 2)"},
        {"Gun:Keeper", "/Level/Player/Gun has no Keeper component"},
        {"Gun:Recorder.buddy", "'Gun:Recorder.buddy' is null"},
        {"@LoudRecorder", "no live LoudRecorder component"},
    };
    for (const Case& c : cases) {
        const Lookup lookup = resolver.locate(c.path, Want::Object);
        EXPECT_FALSE(lookup.found()) << c.path;
        EXPECT_EQ(lookup.missing, c.missing) << c.path;
    }
}

TEST_F(PathTest, TargetsChainThroughRecordsListsAndReferences) {
    struct Case {
        const char* target;
        const char* printed;
    };
    // Each step works on the result of the one before: rewards[0] is a record, stars is its list,
    // and [2] is the third entry, printed as 3. A whole record prints as its type name and an
    // object reference as the object's path.
    const Case cases[] = {
        {"@Recorder.rewards[0].stars[2]", "3"},
        {"/Level:Recorder.rewards[1].title", "second"},
        {"@Recorder.rewards[1].cash", "25"},
        {"@Recorder.rewards[0]", "Reward"},
        {"@Recorder.friends[1]", "/Other/Player/Head"},
        {"@Recorder.peer.label", "gun"},             // through a component reference
        {"@Recorder.buddy:Recorder.label", "gun"},   // through an object reference
        {"@Recorder.peer:Probe.ticks", "0"},
        {"@Keeper.serial", "7"},
    };
    for (const Case& c : cases) {
        const Lookup lookup = resolver.locate(c.target, Want::Field);
        // Must be an ASSERT, since the next line follows valueType, which only a found place is
        // shown to have.
        ASSERT_TRUE(lookup.found()) << c.target << ": " << lookup.missing;
        EXPECT_EQ(lookup.place.valueType->print(lookup.place.value), c.printed) << c.target;
    }
    // Want decides what the text may end in: an object or a bare component is refused as a field,
    // and a field is refused as an operation. These are errors rather than misses.
    EXPECT_THROW(resolver.locate("/Level", Want::Field), CommandError);
    EXPECT_THROW(resolver.locate("@Recorder", Want::Field), CommandError);
    EXPECT_THROW(resolver.locate("@Recorder.counter", Want::Operation), CommandError);
    const Lookup op = resolver.locate("@Recorder.peer.Twice", Want::Operation);
    ASSERT_TRUE(op.found());
    // The chain passed through peer, so the place holds the component on Gun and not the one on
    // Level where the search began.
    EXPECT_EQ(op.place.component, gunRec);
    EXPECT_EQ(op.place.member, "Twice");
}

TEST_F(PathTest, FirstLiveComponentSkipsPendingDestructionAndMatchesSubtypes) {
    GameObject& loud = host.world().createObject("Loud");
    // Created after the fixture's components, so it comes last among the Recorders and is found as
    // one only when the others are gone.
    loud.addComponent<LoudRecorder>();
    EXPECT_EQ(at("@LoudRecorder"), &loud);
    // No frame passes between here and the next checks, so they see components still waiting to be
    // destroyed.
    host.world().destroy(*levelRec);
    EXPECT_EQ(at("@Recorder"), gun) << "a component whose destruction is pending is skipped";
    host.world().destroy(*gunRec);
    host.world().destroy(*ammo->getComponent<Recorder>());
    EXPECT_EQ(at("@Recorder"), &loud) << "a subtype is a Recorder too";
    host.advanceFrame();
    EXPECT_EQ(at("@Recorder"), &loud);
    EXPECT_EQ(at("Gun:Recorder"), nullptr);
}

TEST_F(PathTest, KeptAliveObjectsAreRootsAfterASceneChange) {
    host.world().registerScene("Empty", [] {
        // A scene that is finished at its first step and brings no roots, so whatever is found
        // afterwards was kept alive from before.
        struct Nothing final : SceneBuilder {
            bool step() override { return true; }
            float progress() const override { return 1.0f; }
            std::vector<std::unique_ptr<GameObject>> takeRoots() override { return {}; }
        };
        return std::make_unique<Nothing>();
    });
    ASSERT_TRUE(host.world().loadSceneNow("Empty"));
    // Keeper was "#2" behind the two scene roots; with no scene roots left it moves up to #0.
    EXPECT_EQ(at("/#0"), keeper);
    EXPECT_EQ(at("Keeper"), keeper);
    EXPECT_EQ(at("Level"), nullptr);
}

} // namespace
} // namespace rl::test
