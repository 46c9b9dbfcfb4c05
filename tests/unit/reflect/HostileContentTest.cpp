// Content written to break the loader: cycles, depth, size, impossible
// numbers, and names that resolve to nothing. Each must end in a content
// error naming the place, never a crash, a hang or a value that poisons play.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/engine/Log.h"
#include "platform/reflect/JsonDocument.h"
#include "platform/reflect/Listener.h"
#include "platform/reflect/SceneFile.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;

// Fields with declared rules, as game components declare them.
class Bounded : public Component {
    RL_COMPONENT(Bounded)
public:
    // The defaults have to satisfy the rules declared below, as the content in the tests sets just
    // some of the fields.
    int segments = 8;
    glm::vec3 size{1.0f};
    std::vector<int> slots;
    std::string nextScene = "Next";
    std::vector<Listener> onClick;
    static void reflect(TypeBuilder<Bounded>& t) {
        // A rule applies to the field declared just before it. What within() limits depends on the
        // type: the value of an int, each number of a vector such as size, and the number of
        // elements of a list. slots may therefore hold large numbers but no more than three of
        // them.
        t.field("segments", &Bounded::segments).within(1, 512)
            .field("size", &Bounded::size).within(0, 10000)
            .field("slots", &Bounded::slots).within(0, 3)
            .field("nextScene", &Bounded::nextScene).sceneName()
            .field("onClick", &Bounded::onClick);
    }
};
RL_DEFINE_COMPONENT(Bounded)

class HostileContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestComponents();
        // Called for its effect: the content below names Bounded as a type, so it must be
        // registered before a scene is built.
        Bounded::staticType();
        DebugLog::instance().setEcho(false);
        // The process id keeps test processes running at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("ridgeline-hostile-" + std::to_string(::getpid()));
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "catalogs");
        // Gives the name "Next" a scene to refer to, so the sceneName() rule can accept it.
        write("scenes/Next.json", R"({ "objects": [] })");
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    // Builds the text as scenes/Bad.json and returns the message of the content error. step()
    // returns true once the build is finished, and the limit of 1000 steps keeps an endless build
    // from hanging the test. Just ContentError is caught, so another exception thrown while
    // building fails the test instead of passing as a message.
    std::string errorOf(const std::string& text) {
        write("scenes/Bad.json", text);
        SceneFileBuilder b(root.string(), "scenes/Bad.json");
        try {
            for (int i = 0; i < 1000 && !b.step(); ++i) {
            }
        } catch (const ContentError& e) {
            return e.what();
        }
        return "no error";
    }
    static std::string component(const std::string& members) {
        return R"({ "objects": [ { "name": "A", "components": [ )" + members + " ] } ] }";
    }
    fs::path root;
    World world;
};

TEST_F(HostileContentTest, IncludeCyclesAreRefusedNamingTheChain) {
    // The files cover different places where an include may stand: in a list of children, as the
    // whole value of children, as a complete file and inside a component.
    write("catalogs/self.json", R"([ { "name": "Again", "children": [ { "$include": "catalogs/self.json" } ] } ])");
    write("catalogs/ping.json", R"({ "name": "Ping", "children": { "$include": "catalogs/pong.json" } })");
    write("catalogs/pong.json", R"([ { "$include": "catalogs/ping.json" } ])");
    write("catalogs/loop.json", R"({ "$include": "catalogs/loop.json" })");
    write("catalogs/comp.json", R"({ "type": "Recorder", "rewards": { "$include": "catalogs/comp_rewards.json" } })");
    write("catalogs/comp_rewards.json", R"({ "$include": "catalogs/comp_rewards.json" })");
    struct Case {
        const char* what;
        std::string scene;
        const char* chain;
    };
    // The expected chain starts at the scene and ends at the file met for the second time. With
    // ping and pong it runs from ping to pong and back to ping, where it is refused.
    const Case cases[] = {
        {"an object file including itself",
         R"({ "objects": [ { "name": "R", "children": [ { "$include": "catalogs/self.json" } ] } ] })",
         "include cycle: scenes/Bad.json -> catalogs/self.json -> catalogs/self.json"},
        {"two files including each other",
         R"({ "objects": [ { "name": "R", "children": [ { "$include": "catalogs/ping.json" } ] } ] })",
         "include cycle: scenes/Bad.json -> catalogs/ping.json -> catalogs/pong.json -> catalogs/ping.json"},
        {"a value including itself", component(R"({ "type": "Recorder", "rewards": { "$include": "catalogs/loop.json" } })"),
         "include cycle: scenes/Bad.json -> catalogs/loop.json -> catalogs/loop.json"},
        {"a scene including itself", R"({ "objects": [ { "name": "R", "children": { "$include": "scenes/Bad.json" } } ] })",
         "include cycle: scenes/Bad.json -> scenes/Bad.json"},
        {"a cycle inside an included component", component(R"({ "$include": "catalogs/comp.json" })"),
         "catalogs/comp.json -> catalogs/comp_rewards.json -> catalogs/comp_rewards.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = errorOf(c.scene);
        // Compares part of the message, since the position comes before the chain. The last case
        // also leaves out the start of the chain.
        EXPECT_THAT(message, ::testing::HasSubstr(c.chain));
        // The pattern has to match the whole message, hence the wildcards at both ends. It
        // requires a file, a line and a column.
        EXPECT_THAT(message, ::testing::MatchesRegex(".*\\.json:[0-9]+:[0-9]+: .*"));
    }
}

TEST_F(HostileContentTest, DepthSizeAndCountAreBounded) {
    // 100,000 levels once overflowed the stack in the tree's copy and count.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The brackets are balanced, so the depth is what stops this text and not a missing end.
    EXPECT_THAT(errorOf(deep), ::testing::HasSubstr("nested deeper than 128 levels"));
    // This text is both deep and malformed, so the check asks for the position and leaves open
    // which complaint comes first.
    EXPECT_THAT(errorOf(R"({ "objects": [ )" + std::string(200, '{') ), ::testing::HasSubstr("Bad.json:1:"));

    // 17u << 20 is 17 times 1,048,576 bytes, one step of that size above the limit. The JSON
    // around the long name is valid.
    std::string big = R"({ "objects": [], "templates": [ { "name": ")" + std::string(17u << 20, 'x') + R"(" } ] })";
    EXPECT_THAT(errorOf(big), ::testing::HasSubstr("Bad.json:1:1: the file is larger than 16 MB"));

    // A folder whose name looks like a content file: the path exists but cannot be read as one.
    fs::create_directories(root / "catalogs" / "folder.json");
    EXPECT_THAT(errorOf(component(R"({ "type": "Recorder", "rewards": { "$include": "catalogs/folder.json" } })")),
                ::testing::HasSubstr("folder.json:1:1: not a regular file"));

    // Repeating a file without a cycle multiplies; the object count bounds it.
    write("catalogs/x0.json", R"([ { "name": "Leaf" } ])");
    // Each level adds one object holding ten includes of the level below, so the counts run 1, 11,
    // 111 and so on. Level 5 makes 111,111 objects and level 6 makes 1,111,111, already over the
    // limit. Level 12 would exceed a trillion, so the loader has to stop while it is still
    // expanding.
    for (int level = 1; level <= 12; ++level) {
        const std::string below = "catalogs/x" + std::to_string(level - 1) + ".json";
        std::string list;
        for (int i = 0; i < 10; ++i) list += std::string(i ? ", " : "") + R"({ "$include": ")" + below + R"(" })";
        write("catalogs/x" + std::to_string(level) + ".json", R"([ { "name": "N", "children": [ )" + list + " ] } ]");
    }
    write("scenes/Wide.json", R"({ "objects": [ { "name": "R", "children": [ { "$include": "catalogs/x12.json" } ] } ] })");
    EXPECT_THAT(errorOf(R"({ "objects": [ { "name": "R", "children": [ { "$include": "catalogs/x12.json" } ] } ] })"),
                ::testing::HasSubstr("a scene holds at most 200000 objects"));
}

TEST_F(HostileContentTest, SyntaxErrorsSayWhatWasExpected) {
    // The colon after "name" is missing, and the message must say so.
    EXPECT_THAT(errorOf("{ \"objects\": [ { \"name\" \"A\" } ] }"),
                ::testing::AllOf(::testing::HasSubstr("Bad.json:1:"), ::testing::HasSubstr("expected ':'")));
    EXPECT_THAT(errorOf("{ \"objects\": [ nope ] }"), ::testing::HasSubstr("invalid literal"));
}

TEST_F(HostileContentTest, ImpossibleNumbersAndNamesAreContentErrors) {
    struct Case {
        std::string members;
        const char* want;
    };
    // 1e300 and -1e39 fit a double but not a float, whose largest value is about 3.4e38. The
    // counter cases lie one step outside 32 bits on either side. 18446744073709551615 is 2^64 - 1,
    // which would turn into -1 if it were simply cut down to an int. "../scenes/Next" leads to an
    // existing file, yet a scene must be given by name and not by path. The misspelt Bunp and
    // Recordr are deliberate.
    const Case cases[] = {
        {R"({ "type": "Recorder", "speed": 1e300 })", "expected a finite number within the range of a float"},
        {R"({ "type": "Recorder", "offset": [0, -1e39, 0] })", "expected a finite number"},
        {R"({ "type": "Recorder", "counter": 18446744073709551615 })", "expected an integer from -2147483648 to 2147483647"},
        {R"({ "type": "Recorder", "counter": 2147483648 })", "expected an integer from"},
        {R"({ "type": "Recorder", "counter": -2147483649 })", "expected an integer from"},
        {R"({ "type": "Recorder", "mood": 99 })", "expected a member of Mood (Calm, Angry, Sleepy)"},
        {R"({ "type": "Recorder", "mood": -1 })", "expected a member of Mood"},
        {R"({ "type": "Recorder", "mood": 18446744073709551615 })", "expected a member of Mood"},
        {R"({ "type": "Bounded", "segments": 0 })", "segments: expected an integer from 1 to 512"},
        {R"({ "type": "Bounded", "segments": 10000000 })", "segments: expected an integer from 1 to 512"},
        {R"({ "type": "Bounded", "size": [1, 1, 10000000] })", "size: each number from 0 to 10000"},
        {R"({ "type": "Bounded", "slots": [1, 2, 3, 4] })", "slots: expected from 0 to 3 elements, got 4"},
        {R"({ "type": "Bounded", "nextScene": "Nowhere" })", "nextScene: expected the name of a scene"},
        {R"({ "type": "Bounded", "nextScene": "../scenes/Next" })", "nextScene: expected the name of a scene"},
        {R"({ "type": "Bounded", "onClick": [ { "target": "/A", "call": "Recorder.Bunp" } ] })",
         "Recorder has no operation 'Bunp' taking no arguments"},
        {R"({ "type": "Bounded", "onClick": [ { "target": "/A", "call": "Recordr.Bump" } ] })",
         "unknown component type 'Recordr'"},
        {R"({ "type": "Bounded", "onClick": [ { "target": "/A", "call": "Bump" } ] })", "expected Type.Operation"},
        {R"({ "type": "Bounded", "onClick": [ { "target": "/A", "call": "Recorder.Twice", "argument": "two" } ] })",
         "Recorder has no operation 'Twice' taking that argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        const std::string message = errorOf(component(c.members));
        EXPECT_THAT(message, ::testing::HasSubstr(c.want));
        EXPECT_THAT(message, ::testing::HasSubstr("Bad.json:1:"));
    }
}

// The counterpart to the refusals above: values right at the limits have to pass. These are the
// lowest int, a float just inside its range, 512 segments, sizes of exactly 0 and 10000, and three
// slots. Add is accepted with "4" and with "text", whereas Twice was refused "two" above.
TEST_F(HostileContentTest, ValuesWithinTheRulesStillLoad) {
    const std::string scene = component(
        R"({ "type": "Recorder", "counter": -2147483648, "speed": -3.4e38, "mood": 2 },
           { "type": "Bounded", "segments": 512, "size": [0, 10000, 5], "slots": [1, 2, 3], "nextScene": "Next",
             "onClick": [ { "target": "/A", "call": "Recorder.Bump" }, { "target": "/A", "call": "Recorder.Add", "argument": "4" },
                          { "target": "/A", "call": "Recorder.Add", "argument": "text" } ] })");
    // Everything loads as one scene, so a single refused value would show here with its message.
    EXPECT_EQ(errorOf(scene), "no error");
}

} // namespace
} // namespace rl::test
