/*
 * Tests the console commands that check and compute: expect compares a query's output once,
 * run-until repeats the comparison while frames pass, let stores output under a name, and calc
 * does arithmetic on it. They work on text, so the first test pins down the matching rule the two
 * checking commands build on. Lines go through the console as a script would send them, and the
 * exact reply text is compared, including the "test" prefix, which is the source name passed to
 * runLine. The host's frame counter shows how much time a command let pass, at 60 frames a second.
 */
#include "ConsoleFixture.h"
#include "platform/console/ValueMatch.h"

namespace rl::test {
namespace {

using CheckTest = ConsoleTest;

TEST(ValueMatchTest, NumbersMatchWithinTheToleranceEverythingElseExactly) {
    struct Case {
        const char* got;
        const char* want;
        bool match;
    };
    // The tolerance is absolute and lies between 0.00009 and 0.0002. It applies only when both
    // whole strings are plain decimal numbers. strtod would also accept NaN, a leading blank, the
    // hexadecimal 0x10 and an overflowing 1e999, so the cases with these keep a bare strtod from
    // being used as the test for a number.
    const Case cases[] = {
        {"1", "1", true},
        {"1", "1.00009", true},
        {"1", "1.0002", false},
        {"-2", "-2.0", true},
        {"+3", "3", true},
        {"0.30000001", "0.3", true},
        {"1e-05", "0", true},
        {"1e-3", "0", false},
        {".5", "0.5", true},
        {"100000", "100000.00001", true},
        {"abc", "abc", true},
        {"True", "true", false},
        {"1 2 3", "1 2 3", true},
        {"1 2 3", "1 2 3.00001", false}, // vectors are text
        {"#FF0000FF", "#ff0000ff", false},
        {"NaN", "NaN", true},             // text, not numbers
        {"Infinity", "1e999", false},
        {"", "", true},
        {"5", "", false},
        {"5", " 5", false},
        {"0x10", "16", false},
    };
    for (const Case& c : cases) EXPECT_EQ(valuesMatch(c.got, c.want), c.match) << c.got << " vs " << c.want;
}

TEST_F(CheckTest, ExpectComparesTheQueryOutput) {
    // 1.50004 is 0.00004 away and so counts as equal; != is the exact opposite of == and fails for
    // the same value.
    gunRec->speed = 1.5f;
    struct Case {
        const char* line;
        bool ok;
        const char* text;
    };
    // Some rows show finer rules. Bump prints nothing, which matches a quoted empty value and is
    // shown as "" when it fails. A query that errors fails the expectation with its own message in
    // place of the value. In the last row the quoted "==" is an ordinary argument, so get receives
    // two and complains, while the bare one still splits the line.
    const Case cases[] = {
        {"expect get Gun:Recorder.speed == 1.50004", true, "passed: 1.5"},
        {"expect get Gun:Recorder.speed == 1.6", false, "test: 1.5 (expected 1.6)"},
        {"expect get Gun:Recorder.speed != 1.50004", false, "test: 1.5 (expected != 1.50004)"},
        {"expect get Gun:Recorder.speed != 2", true, "passed: 1.5"},
        {"expect get Gun:Recorder.label == \"\"", false, "test: gun (expected \"\")"},
        {"expect get Ammo:Recorder.tint == #FFFFFFFF", true, "passed: #FFFFFFFF"},
        {"expect call Gun:Recorder.Bump == \"\"", true, "passed: "},
        {"expect call Gun:Recorder.Bump == x", false, "test: \"\" (expected x)"},
        {"expect get Nope:Recorder.speed == 1", false, "test: nothing at 'Nope:Recorder.speed': no object named 'Nope' (expected 1)"},
        {"expect get Gun:Recorder.speed", false, "test: usage: expect QUERY... == VALUE (or != VALUE)"},
        {"expect == 1", false, "test: usage: expect QUERY... == VALUE (or != VALUE)"},
        {"expect get Gun:Recorder.offset == 0 0 0", false, "test: expected one VALUE after == (quote a value with blanks: \"1 2 3\")"},
        {"expect get Gun:Recorder.offset == \"0 0 0\"", true, "passed: 0 0 0"},
        {"expect get Gun:Recorder.label \"==\" == gun", false, "test: usage: get TARGET (given 2 arguments) (expected gun)"},
    };
    for (const Case& c : cases) {
        const LineResult r = console.runLine(c.line, "test");
        EXPECT_EQ(r.ok, c.ok) << c.line;
        EXPECT_EQ(r.text, c.text) << c.line;
    }
}

TEST_F(CheckTest, ExpectationsDoNotNest) {
    // A command made up here, whose reply is an expectation already met. The console cannot know
    // its name, so the refusal has to come from the kind of reply.
    console.addCommand("always", [](CommandContext&, const Tokens&) { return Reply::met("yes"); });
    EXPECT_EQ(fails("expect always == yes"), "test: expect wraps a query, not another expectation");
    EXPECT_EQ(fails("run-until always == yes within 0"), "test: run-until wraps a query, not another expectation");
}

TEST_F(CheckTest, RunUntilAdvancesUntilTheValueShows) {
    out("call Gun:Recorder.Count"); // counter 1 now, +1 each second
    // From 1 to 3 takes two more seconds, 120 frames; the test allows one frame either way.
    const LineResult r = console.runLine("run-until get Gun:Recorder.counter == 3 within 5", "test");
    EXPECT_TRUE(r.ok) << r.text;
    EXPECT_NEAR(host.frames, 120, 1) << "two seconds of frames";
    EXPECT_EQ(gunRec->counter, 3);

    // The value is still 3 from the run above. The query must be tried before the first frame, or
    // this count would not stay 0.
    host.frames = 0;
    EXPECT_TRUE(console.runLine("run-until get Gun:Recorder.counter == 3", "test").ok);
    EXPECT_EQ(host.frames, 0) << "already true: no frame passes";
}

TEST_F(CheckTest, RunUntilFailsAfterItsTimeLimit) {
    // Nothing started the counter in this test, so it stays 0 and the limit runs out: 0.5 s * 60 =
    // 30 frames.
    const LineResult r = console.runLine("run-until get Gun:Recorder.counter == 99 within 0.5", "test");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.text, "test: 0 (expected 99 within 0.5 s)");
    EXPECT_EQ(host.frames, 30);

    // Without "within" the limit is 1800 / 60 = 30 s.
    host.frames = 0;
    EXPECT_FALSE(console.runLine("run-until get Gun:Recorder.counter == 99", "test").ok);
    EXPECT_EQ(host.frames, 1800) << "30 seconds by default";
}

TEST_F(CheckTest, RunUntilCountsAnErroringQueryAsNotYet) {
    // Until frame 10 the name query fails because the object does not exist. That error must not
    // end the wait, or a script could not wait for something to appear.
    probe->spawnAtFrame = 10;
    const LineResult r = console.runLine("run-until name Spawned == Spawned within 1", "test");
    EXPECT_TRUE(r.ok) << r.text;
    EXPECT_EQ(host.frames, 10);

    host.frames = 0;
    const LineResult never = console.runLine("run-until name Never == Never within 0.1", "test");
    // When time runs out, the last error stands where the value would be; 0.1 s is 6 frames.
    EXPECT_EQ(never.text, "test: nothing at 'Never': no object named 'Never' (expected Never within 0.1 s)");
    EXPECT_EQ(host.frames, 6);
}

TEST_F(CheckTest, RunUntilRejectsABadTimeLimit) {
    EXPECT_EQ(fails("run-until scene == x within soon"), "test: the time limit must be a number, got 'soon'");
    EXPECT_EQ(fails("run-until scene == x within -1"), "test: the time limit cannot be negative");
    // A bad limit is refused before any frame passes, so a mistyped line does not move the game
    // on.
    EXPECT_EQ(host.frames, 0);
}

TEST_F(CheckTest, LetStoresOutputAndCalcComputes) {
    gunRec->counter = 7;
    // let prints nothing itself; the query's output goes into the variable as text.
    EXPECT_EQ(out("let c get Gun:Recorder.counter"), "");
    ASSERT_NE(console.variables().find("c"), nullptr);
    EXPECT_EQ(*console.variables().find("c"), "7");
    struct Case {
        const char* line;
        const char* printed;
    };
    // Whole results print without a decimal point. 0 * -1 is -0 in floating point and must still
    // print as 0, and 2147483647 + 1 shows that results are not held in 32-bit integers.
    const Case cases[] = {
        {"calc $c + 2", "9"},
        {"calc $c - 10", "-3"},
        {"calc $c * 0.5", "3.5"},
        {"calc 7 / 2", "3.5"},
        {"calc 0 * -1", "0"},
        {"calc 1e3 + 0.25", "1000.25"},
        {"calc 2147483647 + 1", "2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(out(c.line), c.printed) << c.line;

    // Stores 14, so the expectation on the next line works out 14 + 1 = 15 and needs variables to
    // be replaced inside the wrapped query too.
    out("let twice calc $c * 2");
    EXPECT_TRUE(console.runLine("expect calc $twice + 1 == 15", "test").ok);
    // The stored object name is used as the front part of a target: $path has to end at the colon,
    // which cannot be part of a variable's name.
    out("let path name @Recorder.buddy");
    EXPECT_EQ(out("get $path:Recorder.label"), "gun");
    out("let c calc $c + 1"); // replaces the value, reading the old one
    EXPECT_EQ(*console.variables().find("c"), "8");
}

TEST_F(CheckTest, LetAndCalcErrors) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The $missing row fails when the variable is looked up, before calc sees an operand, so the
    // message names the variable and not a bad number. Division by zero is an error, not an
    // infinity.
    const Case cases[] = {
        {"calc 1 / 0", "test: division by zero"},
        {"calc 1 % 2", "test: the operator must be + - * or /, got '%'"},
        {"calc a + 1", "test: the first operand must be a number, got 'a'"},
        {"calc 1 +", "test: usage: calc A OP B (given 2 arguments)"},
        {"calc $missing + 1", "test: no value named $missing (store one with let missing ...)"},
        {"let 9x scene", "test: '9x' cannot name a value (letters, digits and _, not first a digit)"},
        {"let x", "test: usage: let NAME COMMAND..."},
        {"let x nosuch", "test: unknown command 'nosuch'"},
        {"let x expect scene == \"\"", "test: let stores what a query prints; an expectation prints nothing to store"},
        {"let x get Gun:Recorder.nofield", "test: Recorder has no field 'nofield' (fields: label, counter, speed, flag, mood, offset, tint, buddy, peer, friends, rewards)"},
    };
    for (const Case& c : cases) EXPECT_EQ(fails(c.line), c.error);
    // Covers the rows that name x together: an unknown command, an expectation and a query that
    // fails must each leave the variable unset.
    EXPECT_EQ(console.variables().find("x"), nullptr) << "a failed let stores nothing";
}

} // namespace
} // namespace rl::test
