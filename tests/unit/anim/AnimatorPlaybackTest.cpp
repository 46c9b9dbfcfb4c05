/*
 * Checks how playback turns frame time into poses: on the animator's object, on children found by
 * path, and on their active flags. Installing an animator with a default clip writes the first
 * pose at once; after that each frame advances the clip and writes its tracks until the clip ends.
 * Many tests use a clock track, whose x position equals the clip time, so a position shows how far
 * playback has come. Disabling, hiding and copying are covered too, as each affects where a clip
 * starts again.
 */
#include "AnimFixture.h"
#include "platform/engine/Transform.h"

namespace rl::test {
namespace {

class AnimatorPlayback : public AnimatorWorld {};

TEST_F(AnimatorPlayback, TracksMoveTheObjectAndChildrenByPathThenHoldAtTheEnd) {
    auto root = std::make_unique<GameObject>("Rig");
    // These references stay good after the root is handed to the world, since moving a unique_ptr
    // leaves the objects where they are.
    GameObject& arm = addChild(*root, "Arm");
    GameObject& hand = addChild(arm, "Hand");
    root->transform().localPosition = {9, 9, 9}; // the first pose replaces it at once
    Animator& a = install(std::move(root), [](Animator& a) {
        a.defaultClip = "Wave";
        a.clips = {clip("Wave", 1, false,
                        {track("", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {4, 0, 0}}}),
                         track("Arm", AnimatedProperty::Scale, {{0, {1, 1, 1}}, {1, {3, 3, 3}}}),
                         track("Arm/Hand", AnimatedProperty::Rotation, {{0, {0, 0, 0}}, {1, {0, 90, 0}}})})};
    });
    GameObject& rig = a.gameObject();
    EXPECT_EQ(rig.transform().localPosition, glm::vec3(0.0f));
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_EQ(a.CurrentClip(), "Wave");

    for (int frame = 1; frame <= 4; ++frame) {
        frames(1);
        // At frame 1, t is 0.25, so x is 1, the scale is 1.5 and the angle 22.5 degrees. The angle
        // gets a looser tolerance because it goes through a quaternion and back.
        const float t = frame * kStep;
        EXPECT_FLOAT_EQ(rig.transform().localPosition.x, 4 * t) << "frame " << frame;
        EXPECT_FLOAT_EQ(arm.transform().localScale.y, 1 + 2 * t) << "frame " << frame;
        EXPECT_NEAR(eulerDegreesFromQuat(hand.transform().localRotation).y, 90 * t, 1e-3f) << "frame " << frame;
        EXPECT_FLOAT_EQ(a.NormalizedTime(), t);
    }
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(a.CurrentClip(), "Wave");

    // Finished: the pose is no longer written, so other code may move the object.
    rig.transform().localPosition = {1, 1, 1};
    frames(2);
    EXPECT_EQ(rig.transform().localPosition, glm::vec3(1, 1, 1));
}

TEST_F(AnimatorPlayback, ActiveTrackShowsAndHidesAChildAtItsKeyTimes) {
    auto root = std::make_unique<GameObject>("Gun");
    GameObject& flash = addChild(*root, "Flash");
    flash.addComponent<EventProbe>();
    Animator& a = install(std::move(root), [](Animator& a) {
        a.defaultClip = "Shot";
        a.clips = {clip("Shot", 1, false,
                        {track("Flash", AnimatedProperty::Active, {{0, {0, 0, 0}}, {0.25f, {1, 0, 0}}, {0.75f, {0, 0, 0}}})})};
    });
    EXPECT_FALSE(flash.activeSelf());
    // Frames end at 0.25, 0.5, 0.75 and 1.0. A key counts from its own time on, so the child shows
    // on the very first frame and hides on the third.
    const bool expected[] = {true, true, false, false};
    for (bool active : expected) {
        frames(1);
        EXPECT_EQ(flash.activeSelf(), active) << "at " << a.NormalizedTime();
        EXPECT_EQ(flash.activeInHierarchy(), active);
    }
}

TEST_F(AnimatorPlayback, AClipThatHidesItsOwnObjectPlaysAgainWhenShown) {
    Animator& a = install([](Animator& a) {
        a.defaultClip = "Popup";
        a.clips = {clip("Popup", 1, false, {track("", AnimatedProperty::Active, {{0, {1, 0, 0}}, {0.5f, {0, 0, 0}}})},
                        {{0.5f, "EventProbe.Note", "hidden"}})};
    });
    // The second frame reaches 0.5, where the object hides itself and the event is due. The third
    // frame must add nothing, as the hidden object no longer plays.
    frames(3);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(probe(a).calls, std::vector<std::string>{"hidden"}) << "the frame's events still fire";
    // Showing the object enables its animator again, which starts the default clip from 0. Two
    // more frames then reach 0.5, hide the object and fire the event a second time.
    a.gameObject().setActive(true);
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
    frames(1);
    EXPECT_TRUE(a.gameObject().activeSelf());
    frames(1);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(probe(a).calls.size(), 2u);
}

TEST_F(AnimatorPlayback, KeysListedOutOfOrderSampleByTime) {
    Animator& a = install([](Animator& a) {
        a.defaultClip = "Mixed";
        a.clips = {clip("Mixed", 1, false,
                        {track("", AnimatedProperty::Position, {{1, {2, 0, 0}}, {0, {0, 0, 0}}, {0.5f, {10, 0, 0}}})})};
    });
    // In time order the keys are 0, 10 and 2 at times 0, 0.5 and 1. At 0.25 x is halfway to 10,
    // which is 5; at 1.0 it is on the last key, 2.
    frames(1);
    EXPECT_FLOAT_EQ(clockOf(a.gameObject()), 5.0f);
    frames(3);
    EXPECT_FLOAT_EQ(clockOf(a.gameObject()), 2.0f);
}

// One setting of time scale, unscaled flag and speed, with the clip time it should give. Half time
// scale, for example, gives 2 * 0.25 * 0.5 = 0.25, while the unscaled clock ignores it and reads
// 0.5.
struct ClockCase {
    const char* name;
    float timeScale;
    bool unscaled;
    float speed;
    float expectedClock; // after two frames of kStep
};

TEST_F(AnimatorPlayback, FrameTimeFollowsTheTimeScaleUnlessUnscaled) {
    const ClockCase cases[] = {
        {"scaled", 1, false, 1, 0.5f},
        {"scaled, time scale 0: frozen", 0, false, 1, 0.0f},
        {"unscaled, time scale 0: runs", 0, true, 1, 0.5f},
        {"scaled, half time", 0.5f, false, 1, 0.25f},
        {"unscaled, half time", 0.5f, true, 1, 0.5f},
        {"double speed", 1, false, 2, 1.0f},
        {"negative speed stands still", 1, false, -1, 0.0f},
    };
    for (const ClockCase& c : cases) {
        // The world is shared by all cases, so each one sets the scale anew before its animator
        // goes in.
        world.setTimeScale(c.timeScale);
        Animator& a = install([&](Animator& a) {
            a.defaultClip = "Clock";
            a.useUnscaledTime = c.unscaled;
            a.speed = c.speed;
            // The length of 2 leaves room for the fastest case, which reaches 1.0, so no result is
            // cut off by the clip's end.
            a.clips = {clip("Clock", 2, false, {clockTrack("", 2)}, {{0, "EventProbe.Hit", ""}})};
        });
        frames(2);
        EXPECT_FLOAT_EQ(clockOf(a.gameObject()), c.expectedClock) << c.name;
        // The event at 0 fires only once the clip moves, so a frozen or negative clock must leave
        // the list empty.
        EXPECT_EQ(probe(a).calls.size(), c.expectedClock > 0 ? 1u : 0u) << c.name << ": the event at 0";
        destroy(a.gameObject());
        frames(1); // flush the destruction; the other animators are gone
    }
}

TEST_F(AnimatorPlayback, AMissingPathIsLoggedOnceAndTheOtherTracksStillPlay) {
    Animator& a = install([](Animator& a) {
        a.clips = {clip("Broken", 1, true, {track("Ghost/Limb", AnimatedProperty::Scale, {{0, {2, 2, 2}}}), clockTrack("", 1)})};
    });
    // Each call starts the clip over and meets the missing path again, yet only one log entry may
    // result. The last restart also explains why a single frame leaves the clock at 0.25.
    for (int i = 0; i < 3; ++i) a.Play("Broken");
    frames(1);
    EXPECT_EQ(DebugLog::instance().countContaining("Ghost/Limb"), 1u);
    EXPECT_FLOAT_EQ(clockOf(a.gameObject()), kStep);
}

TEST_F(AnimatorPlayback, ACopyPlaysFromTheStartOnItsOwnObjects) {
    auto root = std::make_unique<GameObject>("Door");
    addChild(*root, "Panel");
    Animator& a = install(std::move(root), [](Animator& a) {
        a.defaultClip = "Swing";
        a.clips = {clip("Swing", 1, false, {clockTrack("Panel", 1)})};
    });
    // Leaves the original at 0.5, so a copy that shared its progress or its target objects would
    // be noticed.
    frames(2);
    GameObject& copy = world.instantiate(a.gameObject());
    GameObject& panel = *a.gameObject().findChild("Panel");
    GameObject& copyPanel = *copy.findChild("Panel");
    EXPECT_FLOAT_EQ(clockOf(copyPanel), 0.0f);
    EXPECT_FLOAT_EQ(clockOf(panel), 0.5f) << "the copy's start pose went to its own panel";
    // Both animators advance by the same 0.25 from different places: the copy from 0, the original
    // from 0.5.
    frames(1);
    EXPECT_FLOAT_EQ(clockOf(copyPanel), 0.25f);
    EXPECT_FLOAT_EQ(clockOf(panel), 0.75f);
    EXPECT_EQ(copy.getComponent<Animator>()->triggerCount, 0);
}

TEST_F(AnimatorPlayback, DisablingFreezesAndEnablingRestartsTheDefaultClip) {
    Animator& a = install([](Animator& a) {
        a.defaultClip = "Clock";
        a.clips = {clip("Clock", 2, false, {clockTrack("", 2)})};
    });
    frames(2);
    a.setEnabled(false);
    frames(2);
    EXPECT_FLOAT_EQ(clockOf(a.gameObject()), 0.5f);
    // Enabling doesn't resume at 0.5: it starts the default clip again and writes its first pose
    // before any frame runs.
    a.setEnabled(true);
    EXPECT_FLOAT_EQ(clockOf(a.gameObject()), 0.0f);
    frames(1);
    EXPECT_FLOAT_EQ(clockOf(a.gameObject()), 0.25f);
}

} // namespace
} // namespace rl::test
