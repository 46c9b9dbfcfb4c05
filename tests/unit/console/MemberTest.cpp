/*
 * Exercises get, set and call on reflected members and compares the printed text with the C++
 * objects behind it. A target is a path or an @Type lookup followed by a field or operation, and
 * may pass through references and list elements on the way. Gun's Recorder takes most of the
 * writes, while @Recorder finds the one on Level, whose references and lists lead to other
 * objects. Rows in a table share one world, so a row may depend on those before it.
 */
#include "ConsoleFixture.h"

namespace rl::test {
namespace {

using MemberTest = ConsoleTest;

TEST_F(MemberTest, SetThenGetEveryValueKind) {
    struct Case {
        const char* target;
        const char* value; // as written in a line
        const char* printed;
    };
    // Order counts: buddy is set from friends[0] while that is still Enemies, before a later row
    // changes it to Head. Printed forms can differ from what was typed: enum number 1 reads back
    // as Angry, a six-digit color gains the alpha FF, and references print as full paths.
    const Case cases[] = {
        {"Gun:Recorder.counter", "-42", "-42"},
        {"Gun:Recorder.speed", "0.1", "0.1"},
        {"Gun:Recorder.speed", "200", "200"},
        {"Gun:Recorder.speed", "1e-8", "1e-08"},
        {"Gun:Recorder.flag", "true", "true"},
        {"Gun:Recorder.label", "\"two  words\"", "two  words"},
        {"Gun:Recorder.label", "\"\"", ""},
        {"Gun:Recorder.mood", "Sleepy", "Sleepy"},
        {"Gun:Recorder.mood", "1", "Angry"},
        {"Gun:Recorder.offset", "\"1 2.5 -3\"", "1 2.5 -3"},
        {"Gun:Recorder.tint", "#FF800040", "#FF800040"},
        {"Gun:Recorder.tint", "#102030", "#102030FF"},
        {"Gun:Recorder.buddy", "/Other/Player/Head", "/Other/Player/Head"},
        {"Gun:Recorder.buddy", "@Recorder.friends[0]", "/Level/Enemies"},
        {"Gun:Recorder.buddy", "null", "null"},
        {"Gun:Recorder.peer", "Ammo", "/Level/Player/Pack/Ammo"},
        {"@Recorder.rewards[0].cash", "99", "99"},
        {"@Recorder.rewards[0].stars[1]", "7", "7"},
        {"@Recorder.friends[0]", "Head", "/Other/Player/Head"},
        {"@Keeper.serial", "8", "8"},
    };
    for (const Case& c : cases) {
        out(std::string("set ") + c.target + " " + c.value);
        EXPECT_EQ(out(std::string("get ") + c.target), c.printed) << c.target << " = " << c.value;
    }
    // What get reads is the C++ value itself.
    EXPECT_EQ(gunRec->counter, -42);
    // The value written was an object's name, yet the field holds that object's Recorder; get
    // prints the path of the object that owns it.
    EXPECT_EQ(gunRec->peer.get(), ammo->getComponent<Recorder>());
    EXPECT_EQ(levelRec->rewards[0].stars[1], 7);
    EXPECT_EQ(levelRec->friends[0].get(), head);
}

TEST_F(MemberTest, ListsPrintTheirCountAndRecordsTheirTypeName) {
    EXPECT_EQ(out("get @Recorder.friends"), "2");
    EXPECT_EQ(out("get @Recorder.rewards"), "2");
    EXPECT_EQ(out("get @Recorder.rewards[0].stars"), "3");
    EXPECT_EQ(out("get @Recorder.rewards[1].stars"), "0");
    EXPECT_EQ(out("get @Recorder.rewards[0]"), "Reward");
    EXPECT_EQ(out("get @Recorder.peer"), "/Level/Player/Gun");
}

TEST_F(MemberTest, BadValuesAndTargetsLeaveTheFieldAlone) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each row fails at a different stage: converting the value, finding the referenced object or
    // its component, finding the field, counting arguments or resolving the target. Enemies does
    // exist, but a Recorder reference cannot take it because it has no such component.
    const Case cases[] = {
        {"set Gun:Recorder.counter 1.5", "test: cannot set 'Gun:Recorder.counter': expected an integer, got '1.5'"},
        {"set Gun:Recorder.flag yes", "test: cannot set 'Gun:Recorder.flag': expected true or false, got 'yes'"},
        {"set Gun:Recorder.mood Happy", "test: cannot set 'Gun:Recorder.mood': expected a member of Mood, got 'Happy'"},
        {"set @Recorder.friends 3", "test: cannot set '@Recorder.friends': a list cannot be set from text; set its elements"},
        {"set @Recorder.rewards[0] x", "test: cannot set '@Recorder.rewards[0]': a Reward record cannot be set from text; set its fields"},
        {"set Gun:Recorder.buddy Nowhere", "test: cannot set 'Gun:Recorder.buddy': no object at 'Nowhere'"},
        {"set Gun:Recorder.peer Enemies", "test: cannot set 'Gun:Recorder.peer': the object 'Enemies' has no Recorder component"},
        {"set Gun:Recorder.nofield 1", "test: Recorder has no field 'nofield' (fields: label, counter, speed, flag, mood, offset, tint, buddy, peer, friends, rewards)"},
        {"set Gun:Recorder.counter", "test: usage: set TARGET VALUE (given 1 argument)"},
        {"set Gun:Recorder.counter 1 2", "test: usage: set TARGET VALUE (given 3 arguments)"},
        {"get /Level/Player", "test: '/Level/Player' names no field (write PATH:Type.field)"},
        {"get Nope:Recorder.counter", "test: nothing at 'Nope:Recorder.counter': no object named 'Nope'"},
    };
    for (const Case& c : cases) EXPECT_EQ(fails(c.line), c.error);
    // The fixture gives Gun's Recorder only a label, so these are still its initial values,
    // untouched by the refused sets.
    EXPECT_EQ(gunRec->counter, 0);
    EXPECT_FALSE(gunRec->flag);
    EXPECT_EQ(gunRec->mood, Mood::Calm);
    EXPECT_EQ(gunRec->peer.get(), nullptr);
}

TEST_F(MemberTest, CallConvertsArgumentsAndPrintsResultsOfEveryKind) {
    struct Case {
        const char* line;
        const char* printed;
    };
    // Arguments are converted to the parameter types and results are printed as get would print
    // them. Next 2 wraps round: (2 + 1) % 3 is 0, which is Calm. Opaque replaces the alpha 40 with
    // FF. The peer row passes through Level's reference to reach Gun's Recorder, and Bump has no
    // result to print.
    const Case cases[] = {
        {"call Gun:Recorder.Twice 21", "42"},
        {"call Gun:Probe.Scale 1.25", "2.5"},
        {"call Gun:Probe.Not true", "false"},
        {"call Gun:Probe.Echo \"a b\"", "<a b>"},
        {"call Gun:Probe.Echo \"\"", "<>"},
        {"call Gun:Probe.Flip \"1 -2 3\"", "-1 2 -3"},
        {"call Gun:Probe.Next Calm", "Angry"},
        {"call Gun:Probe.Next 2", "Calm"},
        {"call Gun:Probe.Opaque #10203040", "#102030FF"},
        {"call Gun:Probe.Parent /Other/Player/Head", "/Other/Player"},
        {"call Gun:Probe.Parent null", "null"},
        {"call Gun:Probe.Mix 2 0.5", "2.5"},
        {"call @Recorder.peer.Twice 4", "8"},
        {"call Gun:Recorder.Bump", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(out(c.line), c.printed) << c.line;
    EXPECT_EQ(gunRec->counter, 1) << "Bump ran once";
}

TEST_F(MemberTest, ABareIntegerPicksTheIntegerOverloadAnyOtherTokenTheTextOne) {
    struct Case {
        const char* line;
        int counter;
        const char* label;
    };
    // The counter and label build up from row to row: 5, then 5 - 3 = 2, then 2 + 10 = 12, while
    // each text argument is appended to "gun". Quotes decide between overloads even for digits, so
    // "5" is text. The choice follows substitution: a bare $n becomes the integer 10, but the same
    // name in quotes stays text.
    const Case cases[] = {
        {"call Gun:Recorder.Add 5", 5, "gun"},
        {"call Gun:Recorder.Add -3", 2, "gun"},
        {"call Gun:Recorder.Add \"5\"", 2, "gun5"},
        {"call Gun:Recorder.Add abc", 2, "gun5abc"},
        {"call Gun:Recorder.Add 1.5", 2, "gun5abc1.5"},
        {"call Gun:Recorder.Add $n", 12, "gun5abc1.5"},
        {"call Gun:Recorder.Add \"$n\"", 12, "gun5abc1.510"},
    };
    // Must come before the loop, as the last two rows use $n.
    console.variables().set("n", "10");
    for (const Case& c : cases) {
        out(c.line);
        EXPECT_EQ(gunRec->counter, c.counter) << c.line;
        EXPECT_EQ(gunRec->label, c.label) << c.line;
    }
}

TEST_F(MemberTest, RoutineOperationsStartOnTheirComponent) {
    EXPECT_EQ(out("call Gun:Recorder.Count"), "");
    EXPECT_EQ(gunRec->counter, 1) << "runs at once up to its first wait";
    out("call Gun:Probe.Tick 3");
    // Tick adds its step before its first wait, so the call alone already gives 3.
    EXPECT_EQ(probe->ticks, 3);
    // Long enough to pass one wait of a second but not two, so Tick adds 3 once more. The extra
    // 0.05 s keeps the result clear of rounding in the summed frame steps.
    out("run 1.05");
    EXPECT_EQ(gunRec->counter, 2);
    EXPECT_EQ(probe->ticks, 6);
}

TEST_F(MemberTest, CallErrorsNameTheOperation) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Argument positions in the messages count from 1. A field name such as counter is no
    // operation, even though get accepts it.
    const Case cases[] = {
        {"call Gun:Recorder.Twice", "test: Recorder.Twice takes 1 argument (given 0)"},
        {"call Gun:Recorder.Add", "test: Recorder.Add takes 1 argument (given 0)"},
        {"call Gun:Probe.Mix 1", "test: Probe.Mix takes 2 arguments (given 1)"},
        {"call Gun:Recorder.Twice x", "test: Recorder.Twice: argument 1: expected an integer, got 'x'"},
        {"call Gun:Probe.Mix 1 x", "test: Probe.Mix: argument 2: expected a finite number, got 'x'"},
        {"call Gun:Recorder.Nope", "test: Recorder has no operation 'Nope'"},
        {"call Gun:Recorder.counter", "test: Recorder has no operation 'counter'"},
        {"call Gun", "test: 'Gun' names no operation (write PATH:Type.Operation)"},
        {"call", "test: usage: call TARGET [ARG...] (given 0 arguments)"},
    };
    for (const Case& c : cases) EXPECT_EQ(fails(c.line), c.error);
}

} // namespace
} // namespace rl::test
