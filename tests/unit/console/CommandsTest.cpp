/*
 * Runs console lines against the small world of ConsoleFixture.h and checks both the text they
 * return and the state they leave in the world, the clock, the store and the global services.
 * out() expects a line to succeed and returns its text; fails() expects a refusal and returns the
 * message, which starts with the source name "test". Both go through Console::runLine, which acts
 * on the world through TestHost, whose frame counter shows how many frames a command let pass.
 * Lines within one test share that host, so later expectations build on earlier lines, while gtest
 * gives each test a new fixture.
 */
#include "ConsoleFixture.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Random.h"

namespace rl::test {
namespace {

class CommandsTest : public ConsoleTest {
protected:
    // AppServices is one object for the whole process, unlike the host. Without the reset, the
    // opened url and the quit request of LogAndAppServices would still be there for a later test
    // that expects neither.
    void TearDown() override { AppServices::instance().reset(); }
};

TEST_F(CommandsTest, ObjectQueriesAndActivation) {
    struct Case {
        const char* line;
        const char* printed;
    };
    // Expectations follow the fixture's hierarchy. Pack is inactive, so Ammo is active by its own
    // flag yet not visible. Child indexes count from 0: in /Level/#1/#1 the first step picks
    // Enemies, after Player, and the second picks the second Grunt. An index past the end, such as
    // friends[9] in a list of two, makes exists answer false instead of failing.
    const Case cases[] = {
        {"exists Ammo", "true"},
        {"exists Nope", "false"},
        {"exists @Recorder.friends[9]", "false"},
        {"active Pack", "false"},
        {"active Ammo", "true"},
        {"visible Ammo", "false"},
        {"visible Gun", "true"},
        {"children /Level/Enemies", "2"},
        {"children Ammo", "0"},
        {"name /Level/#1/#1", "Grunt"},
        {"name @Recorder.buddy", "Gun"},
        {"name \"/Level/Note: read me\"", "Note: read me"},
    };
    // The streamed line names the failing row, since all rows share this one assertion.
    for (const Case& c : cases) EXPECT_EQ(out(c.line), c.printed) << c.line;

    out("activate Pack true");
    EXPECT_TRUE(ammo->activeInHierarchy());
    EXPECT_EQ(out("visible Ammo"), "true");
    // Switching off the root hides Gun but leaves Gun's own flag alone, so "active" and "visible"
    // must now disagree about it.
    out("activate /Level false");
    EXPECT_FALSE(gun->activeInHierarchy());
    EXPECT_EQ(out("active Gun"), "true");
    EXPECT_EQ(out("visible Gun"), "false");

    EXPECT_EQ(fails("activate Pack maybe"), "test: expected true or false, got 'maybe'");
    EXPECT_EQ(fails("active Nope"), "test: nothing at 'Nope': no object named 'Nope'");
    // A missing object is an ordinary "false" for exists, but an unregistered type name is an
    // error, so a misspelt type cannot pass for an absent object.
    EXPECT_EQ(fails("exists @Nope"), "test: no component type named 'Nope'");
    EXPECT_EQ(fails("exists"), "test: usage: exists PATH (given 0 arguments)");
}

TEST_F(CommandsTest, PositionPlaceAndDistanceWorkInWorldSpace) {
    // Moves the parent off the origin so that world and local positions differ: world x 13 under a
    // parent at 10 must be stored as local x 3.
    level->setPosition({10.0f, 0.0f, 0.0f});
    out("place /Level/Enemies/#0 13 4 -2.5");
    EXPECT_EQ(out("position /Level/Enemies/#0"), "13 4 -2.5");
    // A child is placed where it is asked to be in the world, not relative to its parent.
    EXPECT_FLOAT_EQ(grunt1->transform().localPosition.x, 3.0f);
    out("place /Level/Enemies/#1 10 0 0");
    // The Grunts are 3, 4 and -2.5 apart on the three axes: 9 + 16 + 6.25 = 31.25, whose root is
    // 5.59017. The tolerance absorbs float rounding and the trip through text.
    EXPECT_NEAR(std::stod(out("distance /Level/Enemies/#0 /Level/Enemies/#1")), 5.5901699, 1e-5);
    // The second Grunt was placed at world 10 0 0, which is where Level itself stands.
    EXPECT_EQ(out("distance /Level/Enemies/#1 /Level"), "0");

    EXPECT_EQ(fails("place Gun 1 2"), "test: usage: place PATH X Y Z (given 3 arguments)");
    EXPECT_EQ(fails("place Gun 1 up 2"), "test: y must be a number, got 'up'");
    EXPECT_EQ(fails("distance Gun Nope"), "test: nothing at 'Nope': no object named 'Nope'");
}

TEST_F(CommandsTest, TreeShowsNamesFlagsAndComponentTypes) {
    gunRec->setEnabled(false);
    EXPECT_EQ(out("tree /Level/Player"),
              "Player\n"
              "  Gun {Recorder (disabled), Probe}\n"
              "  Pack [inactive]\n"
              "    Ammo {Recorder}");
    const std::string all = out("tree");
    // Only the first line and one later stretch of the full tree are pinned. The newline before
    // Other in the next check proves that it is printed without indentation, as a root.
    EXPECT_EQ(all.substr(0, all.find('\n')), "Level {Recorder}");
    EXPECT_NE(all.find("\nOther\n  Player\n    Head\nKeeper {Keeper}"), std::string::npos) << all;
}

TEST_F(CommandsTest, FramesPassOnlyThroughTheirCommands) {
    // Reading lines come first, to show that looking at the scene or at a field lets no frame
    // pass.
    out("scene");
    out("get Gun:Recorder.counter");
    EXPECT_EQ(host.frames, 0);
    out("step");
    EXPECT_EQ(host.frames, 1);
    out("step 3");
    EXPECT_EQ(host.frames, 4);
    out("step 0");
    EXPECT_EQ(host.frames, 4);
    // Time becomes frames through the fixed step of 1/60 s: 0.5 s is 30 frames, so 4 becomes 34,
    // and the full second below adds 60 more.
    out("run 0.5");
    EXPECT_EQ(host.frames, 34);
    out("run 1");
    EXPECT_EQ(host.frames, 94);
    EXPECT_EQ(fails("step -1"), "test: the frame count cannot be negative");
    EXPECT_EQ(fails("step x"), "test: the frame count must be an integer, got 'x'");
    EXPECT_EQ(fails("step 1 2"), "test: usage: step [N] (given 2 arguments)");
    EXPECT_EQ(fails("run"), "test: usage: run SECONDS (given 0 arguments)");
    EXPECT_EQ(fails("run -2"), "test: the time cannot be negative");
    // None of the refused lines above advanced the world before failing.
    EXPECT_EQ(host.frames, 94);
}

TEST_F(CommandsTest, TimescaleReadsAndSets) {
    EXPECT_EQ(out("timescale"), "1");
    out("timescale 0.25");
    EXPECT_FLOAT_EQ(host.world().timeScale(), 0.25f);
    EXPECT_EQ(out("timescale"), "0.25");
    // Zero is a valid scale; only values below it are refused.
    out("timescale 0");
    EXPECT_EQ(out("timescale"), "0");
    EXPECT_EQ(fails("timescale -1"), "test: the time scale cannot be negative");
    EXPECT_EQ(fails("timescale fast"), "test: the time scale must be a number, got 'fast'");
}

TEST_F(CommandsTest, SeedRestartsTheGlobalSource) {
    out("seed 5");
    const std::uint32_t first = Random::global().nextU32();
    // A separate generator with the same seed must give the same first number. The global source
    // is drawn from once after seeding, because a second draw would no longer line up with the
    // reference.
    Random reference(5);
    EXPECT_EQ(first, reference.nextU32());
    // This is the largest 32-bit value and the top of the accepted range; -1 must be refused
    // instead of wrapping round to it.
    out("seed 4294967295");
    EXPECT_EQ(Random::global().nextU32(), Random(4294967295u).nextU32());
    EXPECT_EQ(fails("seed -1"), "test: the seed must be within 0..4294967295");
}

// A scene of one root, built over `steps` frames.
class OneRootScene final : public SceneBuilder {
public:
    OneRootScene(std::string root, int steps) : root_(std::move(root)), steps_(steps) {}
    // Counts the call before comparing, so with 4 steps the first three calls return false and the
    // fourth returns true.
    bool step() override { return ++done_ >= steps_; }
    // The cast keeps the division from truncating: after one of four steps the result is 0.25, not
    // 0.
    float progress() const override { return static_cast<float>(done_) / steps_; }
    std::vector<std::unique_ptr<GameObject>> takeRoots() override {
        std::vector<std::unique_ptr<GameObject>> roots;
        // Each call makes a new root and hands its ownership to the caller. It is pushed into the
        // vector because an initializer list would have to copy the unique_ptr.
        roots.push_back(std::make_unique<GameObject>(root_));
        return roots;
    }

private:
    std::string root_;
    int steps_;
    int done_ = 0;
};

TEST_F(CommandsTest, LoadAdvancesUntilTheSceneIsActive) {
    host.world().registerScene("Arena", [] { return std::make_unique<OneRootScene>("Arena Root", 4); });
    // The fixture builds its objects directly in the world, so no scene name is set until the
    // load.
    EXPECT_EQ(out("scene"), "");
    out("load Arena");
    EXPECT_EQ(out("scene"), "Arena");
    EXPECT_EQ(host.frames, 5) << "four frames of building, then the switch";
    EXPECT_EQ(out("exists \"/Arena Root\""), "true");
    EXPECT_EQ(out("exists Level"), "false");
    EXPECT_EQ(out("exists /Keeper"), "true") << "kept alive";
    EXPECT_EQ(fails("load Nowhere"), "test: no scene named 'Nowhere'");
    EXPECT_EQ(host.frames, 5) << "an unknown scene passes no frame";
    EXPECT_EQ(out("scene"), "Arena");
}

TEST_F(CommandsTest, KeyIsDownForOneFrameThenReleased) {
    out("key space");
    EXPECT_EQ(host.frames, 1);
    EXPECT_EQ(probe->keyPresses, 1);
    // The key is already released when the command returns, so the three further frames below add
    // no press and the second key command counts as a new one.
    EXPECT_FALSE(host.world().input().keyHeld("space"));
    out("step 3");
    EXPECT_EQ(probe->keyPresses, 1);
    // Key names match whatever their case: Probe watches for "space".
    out("key SPACE");
    EXPECT_EQ(probe->keyPresses, 2);
}

TEST_F(CommandsTest, SelectSetsTheSelectedObject) {
    out("select Gun");
    EXPECT_EQ(host.world().selectedObject(), gun);
    out("select null");
    EXPECT_EQ(host.world().selectedObject(), nullptr);
    EXPECT_EQ(fails("select Nope"), "test: nothing at 'Nope': no object named 'Nope'");
}

TEST_F(CommandsTest, PrefsReadWithDefaultsAndWrite) {
    struct Case {
        const char* line;
        const char* printed;
    };
    // Row order matters, because each row reads what earlier rows left in the store. Writing rows
    // print nothing, and the clear near the end removes the int and the string alike.
    const Case cases[] = {
        {"pref.int lives", "0"},
        {"pref.float volume", "0"},
        {"pref.string name", ""},
        {"pref.has lives", "false"},
        {"pref.int lives 3", ""},
        {"pref.int lives", "3"},
        {"pref.float lives", "0"}, // stored as an int: another type reads the default
        {"pref.string lives", ""},
        {"pref.has lives", "true"},
        {"pref.float volume 0.25", ""},
        {"pref.float volume", "0.25"},
        {"pref.string name \"Ann Lee\"", ""},
        {"pref.string name", "Ann Lee"},
        {"pref.int lives -7", ""},
        {"pref.int lives", "-7"},
        {"pref.clear", ""},
        {"pref.has lives", "false"},
        {"pref.string name", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(out(c.line), c.printed) << c.line;
        // Looks into the store in mid-table, while lives is still 3; later rows overwrite and then
        // clear it. The std::string makes this a comparison of text, not of pointers.
        if (std::string(c.line) == "pref.string name \"Ann Lee\"") {
            EXPECT_EQ(host.store().getString("name"), "Ann Lee");
            EXPECT_EQ(host.store().getInt("lives"), 3);
        }
    }
    EXPECT_EQ(fails("pref.int lives many"), "test: the value must be an integer, got 'many'");
    // The limit is 2147483647, so this value is a proper integer but too large to store.
    EXPECT_EQ(fails("pref.int lives 3000000000"), "test: the value does not fit a 32-bit integer");
    EXPECT_EQ(fails("pref.float volume loud"), "test: the value must be a number, got 'loud'");
    EXPECT_EQ(fails("pref.has"), "test: usage: pref.has KEY (given 0 arguments)");
    // The table ended with lives cleared, so its absence shows that the refused writes stored
    // nothing.
    EXPECT_FALSE(host.store().hasKey("lives"));
}

TEST_F(CommandsTest, LogAndAppServices) {
    logLine("console test: marker");
    logLine("console test: marker again");
    // Matching is by part of a line: the first marker is also the beginning of the second, hence
    // 2.
    EXPECT_EQ(out("log.count \"console test: marker\""), "2");
    EXPECT_EQ(out("log.count \"no line says this\""), "0");
    EXPECT_EQ(out("log.last"), "console test: marker again");

    EXPECT_EQ(out("app.url"), "");
    AppServices::instance().openUrl("https://example.com/page");
    EXPECT_EQ(out("app.url"), "https://example.com/page");
    EXPECT_EQ(out("app.quit"), "false");
    AppServices::instance().quit();
    EXPECT_EQ(out("app.quit"), "true");
}

TEST_F(CommandsTest, ScreenshotReportsWhyNothingWasWritten) {
    // TestHost draws nothing, so the command has to pass on the reason instead of reporting
    // success.
    EXPECT_EQ(fails("screenshot shot.png"),
              "test: no screenshot written: screenshots need rendering: run with a window or offscreen");
    EXPECT_EQ(fails("screenshot"), "test: usage: screenshot FILE (given 0 arguments)");
}

TEST_F(CommandsTest, UnknownCommandsAndOpenQuotesAreErrors) {
    EXPECT_EQ(fails("frobnicate 3"), "test: unknown command 'frobnicate'");
    // Columns count from 1: four letters and a space come before the quote.
    EXPECT_EQ(fails("name \"Gun"), "test: the quote opened at column 6 is not closed");
    EXPECT_EQ(fails("name $nope"), "test: no value named $nope (store one with let nope ...)");
    // Calls runLine directly to check the whole result: a blank line succeeds with no text.
    const LineResult blank = console.runLine("   ", "test");
    EXPECT_TRUE(blank.ok);
    EXPECT_EQ(blank.text, "");
}

} // namespace
} // namespace rl::test
