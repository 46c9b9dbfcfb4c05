/*
 * Checks which events an animator fires, in what order, and what triggers, clip switches and stops
 * do to them. Events name a component and an operation; those aimed at the EventProbe on the same
 * object add to its call list, while failed calls show up in the debug log. Frames are mostly 0.25
 * long, so event times fall exactly on frame ends. The call list and the log keep growing within a
 * test, so the counts are totals unless a test clears them.
 */
#include <gmock/gmock.h>

#include "AnimFixture.h"
#include "platform/reflect/Listener.h"

namespace rl::test {
namespace {

using ::testing::ElementsAre;

class AnimatorEvents : public AnimatorWorld {};

TEST_F(AnimatorEvents, EventsCallOperationsOfAnotherComponentOncePerPass) {
    Animator& a = install([](Animator& a) {
        a.defaultClip = "Reload";
        // The events are listed out of time order on purpose; they must still fire as start, hit,
        // end.
        a.clips = {clip("Reload", 1, false, {},
                        {{1, "EventProbe.Note", "end"}, {0, "EventProbe.Note", "start"}, {0.5f, "EventProbe.Hit", ""}})};
    });
    EXPECT_TRUE(probe(a).calls.empty()) << "nothing fires before playback moves";
    // One row per frame, at 0.25, 0.5, 0.75, 1.0 and past the end. The event at 0 comes with the
    // first frame that moves, and the fifth frame adds nothing because the clip is over.
    const std::vector<std::vector<std::string>> afterFrame = {
        {"start"}, {"start", "hit"}, {"start", "hit"}, {"start", "hit", "end"}, {"start", "hit", "end"}};
    for (std::size_t i = 0; i < afterFrame.size(); ++i) {
        frames(1);
        EXPECT_EQ(probe(a).calls, afterFrame[i]) << "after frame " << i + 1;
    }
    EXPECT_FALSE(a.IsPlaying());
}

TEST_F(AnimatorEvents, ALoopingClipFiresItsEventsEveryLoopEvenInOneLongFrame) {
    Animator& a = install([](Animator& a) {
        a.defaultClip = "Idle";
        a.clips = {clip("Idle", 1, true, {}, {{0.5f, "EventProbe.Note", "mid"}, {1, "EventProbe.Note", "end"}})};
    });
    // Twelve steps make 3.0 seconds, so three passes of two events give six calls. The clip then
    // stands at a loop boundary, with the last "end" already fired.
    frames(12); // three loops
    EXPECT_EQ(probe(a).calls.size(), 6u);
    probe(a).calls.clear();
    world.frame(2.75f); // two more loops and most of a third, in one frame
    EXPECT_THAT(probe(a).calls, ElementsAre("mid", "end", "mid", "end", "mid"));
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.75f);
}

TEST_F(AnimatorEvents, ATriggerRestartsItsClipFromTheStartEvenMidClip) {
    Animator& a = install([](Animator& a) {
        a.defaultClip = "Idle";
        a.transitions = {{"Fire", "Recoil"}, {"Calm", "Idle"}};
        a.clips = {clip("Idle", 1, true, {clockTrack("", 1)}),
                   clip("Recoil", 1, false, {track("", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {0, 4, 0}}})},
                        {{0.5f, "EventProbe.Hit", ""}})};
    });
    frames(2);
    a.SetTrigger("Fire");
    EXPECT_EQ(a.CurrentClip(), "Recoil");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
    EXPECT_EQ(a.gameObject().transform().localPosition, glm::vec3(0.0f)) << "the new clip's first pose, at once";
    // Three steps reach 0.75, where y is 0.75 of 4, and pass the event at 0.5 once.
    frames(3);
    EXPECT_FLOAT_EQ(a.gameObject().transform().localPosition.y, 3.0f);
    EXPECT_EQ(probe(a).calls.size(), 1u);

    a.SetTrigger("Fire"); // again, from three quarters in
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(a.gameObject().transform().localPosition.y, 0.0f);
    frames(2);
    EXPECT_EQ(probe(a).calls.size(), 2u) << "the restarted clip passes its event again";
    EXPECT_EQ(a.triggerCount, 2);
    EXPECT_EQ(a.lastTrigger, "Fire");
}

TEST_F(AnimatorEvents, TriggerDiagnosticsCountUnknownTriggersAndReadThroughTheRegistry) {
    Animator& a = install([](Animator& a) {
        a.defaultClip = "Idle";
        a.transitions = {{"Fire", "Recoil"}};
        a.clips = {clip("Idle", 1, true, {}), clip("Recoil", 1, false, {})};
    });
    a.SetTrigger("Fire");
    // The console's route: a bound call with text.
    EXPECT_EQ(invokeBoundCall(a.gameObject(), "Animator.SetTrigger", "Jump", true), "");
    // "Fire" had already moved the animator to "Recoil", so this shows that the failed trigger
    // neither stops nor replaces the playing clip.
    EXPECT_EQ(a.CurrentClip(), "Recoil") << "an unknown trigger changes nothing else";
    EXPECT_EQ(DebugLog::instance().countContaining("'Jump'"), 1u);

    const ComponentType& type = Animator::staticType();
    const FieldInfo* last = type.fields().find("lastTrigger");
    const FieldInfo* count = type.fields().find("triggerCount");
    ASSERT_NE(last, nullptr);
    ASSERT_NE(count, nullptr);
    // Reads the fields through their registered type and address, as a tool would without knowing
    // the class. The count is 2 because the unknown "Jump" counts as well as "Fire", and it also
    // becomes the last trigger.
    EXPECT_EQ(last->type->print(last->address(type.self(a))), "Jump");
    EXPECT_EQ(count->type->print(count->address(type.self(a))), "2");
}

TEST_F(AnimatorEvents, AnEventThatSwitchesClipsEndsTheOldClipsStep) {
    Animator& a = install([](Animator& a) {
        a.defaultClip = "Intro";
        // A frame of 1.0 passes all three Intro events, but the second one switches clips, so
        // "stale" must be dropped. Outro has three events too: an index left over from Intro's
        // step would land on "y" and show up in the calls.
        a.clips = {clip("Intro", 1, false, {},
                        {{0.25f, "EventProbe.Note", "first"}, {0.5f, "Animator.Play", "Outro"},
                         {0.75f, "EventProbe.Note", "stale"}}),
                   clip("Outro", 1, false, {clockTrack("", 1)},
                        {{0, "EventProbe.Note", "outro"}, {0.9f, "EventProbe.Note", "x"}, {0.95f, "EventProbe.Note", "y"}})};
    });
    world.frame(1.0f);
    EXPECT_THAT(probe(a).calls, ElementsAre("first"));
    EXPECT_EQ(a.CurrentClip(), "Outro");
    // The rest of the long frame isn't carried over into the new clip, so Outro's own event at 0
    // waits for the next frame.
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
    frames(1);
    EXPECT_THAT(probe(a).calls, ElementsAre("first", "outro"));
    EXPECT_FLOAT_EQ(clockOf(a.gameObject()), kStep);
}

TEST_F(AnimatorEvents, StopHaltsWithoutFurtherEventsAndBadCallsOnlyLog) {
    Animator& a = install([](Animator& a) {
        a.defaultClip = "Run";
        // Two calls that can't be made share the time 0.25: an operation the probe doesn't
        // register, and a component the object doesn't have. Each is logged once, and neither
        // stops the clip.
        a.clips = {clip("Run", 1, false, {clockTrack("", 1)},
                        {{0.25f, "EventProbe.Vanish", ""}, {0.25f, "Nobody.Home", ""}, {0.75f, "EventProbe.Hit", ""}})};
    });
    frames(1);
    EXPECT_EQ(DebugLog::instance().countContaining("EventProbe.Vanish"), 1u);
    EXPECT_EQ(DebugLog::instance().countContaining("Nobody.Home"), 1u);
    a.Stop();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(a.CurrentClip(), "");
    frames(4);
    EXPECT_TRUE(probe(a).calls.empty());
    // Stopping leaves the object in its last pose, from the single frame at 0.25, and doesn't
    // return it to the start.
    EXPECT_FLOAT_EQ(clockOf(a.gameObject()), kStep);

    a.Play("Nowhere");
    EXPECT_EQ(DebugLog::instance().countContaining("'Nowhere'"), 1u);
    EXPECT_FALSE(a.IsPlaying());
}

} // namespace
} // namespace rl::test
