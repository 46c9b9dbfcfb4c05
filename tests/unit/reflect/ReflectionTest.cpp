/*
 * Drives the reflection layer by name and by text, with Recorder components as the subject: fields
 * are found, parsed and printed through FieldInfo, bound calls are chosen from a "Type.Method"
 * string, listeners make such calls on referenced objects, and operations run from an array of
 * argument pointers. The fixture gives each test its own World, while the log is a process-wide
 * instance.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/engine/Log.h"
#include "platform/reflect/Listener.h"

namespace rl::test {
namespace {

class ReflectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs again before each test, so registering the same types twice in one process has to
        // be harmless.
        registerTestComponents();
        DebugLog::instance().setEcho(false);
    }
    World world;
};

TEST_F(ReflectionTest, FieldsPrintAndParseInTheConsoleForm) {
    auto& r = world.createObject("A").addComponent<Recorder>();
    const FieldList& fields = Recorder::staticType().fields();
    struct Case {
        const char* field;
        const char* text;
        const char* printed;
    };
    // Text and printed form differ where printing normalizes: the number "1" comes back as the
    // member name "Angry", and "#FFFFFF" gains a full alpha byte.
    const Case cases[] = {
        {"counter", "-42", "-42"},         {"speed", "0.1", "0.1"},       {"speed", "200", "200"},
        {"flag", "true", "true"},          {"mood", "Sleepy", "Sleepy"},  {"mood", "1", "Angry"},
        {"offset", "1 2.5 -3", "1 2.5 -3"}, {"tint", "#10203040", "#10203040"}, {"tint", "#FFFFFF", "#FFFFFFFF"},
        {"label", "", ""},                 {"buddy", "null", "null"},
    };
    for (const Case& c : cases) {
        const FieldInfo* f = fields.find(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        void* at = f->address(&r);
        // An empty string means success; otherwise parse returns the error message.
        EXPECT_EQ(f->type->parse(at, c.text, nullptr), "") << c.field << " " << c.text;
        EXPECT_EQ(f->type->print(at), c.printed) << c.field << " " << c.text;
    }
    // Each text fails for its own field type; "1 2", for example, gives two of the three numbers
    // an offset needs.
    const char* bad[][2] = {{"counter", "1.5"}, {"counter", "x"}, {"flag", "yes"}, {"mood", "Happy"},
                            {"offset", "1 2"}, {"tint", "red"}, {"speed", "fast"}};
    for (auto& b : bad) {
        const FieldInfo* f = fields.find(b[0]);
        EXPECT_NE(f->type->parse(f->address(&r), b[1], nullptr), "") << b[0] << " " << b[1];
    }
}

TEST_F(ReflectionTest, BoundCallsPickTheOverloadByArgument) {
    GameObject& o = world.createObject("A");
    auto& r = o.addComponent<Recorder>();
    r.label = "x";
    EXPECT_EQ(invokeBoundCall(o, "Recorder.Bump", "", false), "");
    EXPECT_EQ(invokeBoundCall(o, "Recorder.Add", "5", true), "");
    EXPECT_EQ(invokeBoundCall(o, "Recorder.Add", "abc", true), "");
    // Bump adds 1 and Add 5, while "abc" is no integer and so reaches the text overload, which
    // appends it to "x".
    EXPECT_EQ(r.counter, 6);
    EXPECT_EQ(r.label, "xabc");
    EXPECT_NE(invokeBoundCall(o, "Recorder.Missing", "", false), "");
    EXPECT_NE(invokeBoundCall(o, "Keeper.Bump", "", false), "");
    EXPECT_NE(invokeBoundCall(o, "NoDot", "", false), "");
}

TEST_F(ReflectionTest, ListenersCallTheirTargetsAndSkipDeadOnes) {
    GameObject& a = world.createObject("A");
    auto& r = a.addComponent<Recorder>();
    GameObject& gone = world.createObject("Gone");
    gone.addComponent<Recorder>();
    std::vector<Listener> listeners = {{Ref<GameObject>(&a), "Recorder.Bump", ""},
                                       {Ref<GameObject>(&gone), "Recorder.Bump", ""},
                                       {Ref<GameObject>(&a), "Recorder.Add", "10"}};
    // The frame lets the destroy complete before the listeners run, so the second one holds a dead
    // reference.
    world.destroy(gone);
    world.frame(0.016f);
    invokeListeners(listeners);
    // 1 from Bump plus 10 from Add; the skipped listener in between does not stop the last one.
    EXPECT_EQ(r.counter, 11);
    EXPECT_EQ(DebugLog::instance().countContaining("listener skipped"), 1u);
}

TEST_F(ReflectionTest, OperationsReturnValuesAndRoutinesStartByName) {
    GameObject& o = world.createObject("A");
    auto& r = o.addComponent<Recorder>();
    auto ops = Recorder::staticType().findOperations("Twice");
    ASSERT_EQ(ops.size(), 1u);
    int n = 21;
    // Arguments are passed by address, so n has to live until invoke returns.
    void* args[] = {&n};
    ValueBox result = ops[0]->invoke(&r, args);
    EXPECT_EQ(result.print(), "42");
    // Zero would mean that nothing started. The counter is 1 without a frame having run, so the
    // routine's first part runs inside startRoutine.
    EXPECT_NE(r.startRoutine("Count"), 0u);
    EXPECT_EQ(r.counter, 1);
}

} // namespace
} // namespace rl::test
