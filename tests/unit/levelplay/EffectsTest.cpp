// The components around play: the drone cut shot and its hand-over, the
// shake and spin motions, and the head-shot sound.
#include <cmath>
#include <set>

#include "LevelFixture.h"
#include "levelplay/DroneShots.h"
#include "levelplay/GamePlaySoundEffects.h"
#include "levelplay/HeadShotClip.h"
#include "levelplay/RotateThis.h"
#include "levelplay/ShakeBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundManager.h"
#include "platform/engine/Random.h"

namespace ridgeline::test {
namespace {

class DroneShotTest : public LevelTest {
protected:
    // Loads a level that opens with the cut shot. The level is chosen before loading, and
    // droneSeconds sets how long the shot runs.
    void play(float droneSeconds) {
        choose(0, 0, 0);
        LevelSpec spec;
        spec.withDrone = true;
        spec.droneSeconds = droneSeconds;
        load(spec);
        frames(2); // the rig comes alive in the controller's first frame and starts in the next
    }
};

TEST_F(DroneShotTest, ASingleViewIsAlwaysShownWithOneOfTheThreeAnimations) {
    std::set<std::string> triggers;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the level loads, so the animation drawn during start-up depends on the
        // seed alone and the twelve runs are repeatable.
        rl::Random::global().seed(seed);
        play(1.0f);
        EXPECT_TRUE(active("DroneRig/Views/View0"));
        const DroneShots* drone = object("DroneRig")->getComponent<DroneShots>();
        EXPECT_EQ(drone->_cameraObj.get(), object("DroneRig/Views/View0/Camera"));
        triggers.insert(object("DroneRig")->getComponent<rl::Animator>()->lastTrigger);
    }
    // Set equality checks both ways: each of the three triggers came up at least once, and no
    // other name did.
    EXPECT_EQ(triggers, (std::set<std::string>{"0", "1", "2"}));
}

TEST_F(DroneShotTest, ReadoutShowsTheCameraPositionInWholeUnitsWithTwoDigits) {
    play(4.0f);
    // The clip moves the views along z; the camera stands at (-3.4, 7.6, 123.4) from them.
    object("DroneRig")->getComponent<rl::Animator>()->Stop();
    // With the animator stopped and the views at the origin, the readout depends only on the
    // camera's fixed offset. -3.4 becomes -03, 7.6 rounds up to 08 and 123.4 gives 123, so two
    // digits are a minimum and not a limit.
    object("DroneRig/Views")->transform().localPosition = glm::vec3(0.0f);
    frame();
    EXPECT_EQ(text("Hud/CutShot/X"), "-03");
    EXPECT_EQ(text("Hud/CutShot/Y"), "08");
    EXPECT_EQ(text("Hud/CutShot/Z"), "123");
}

TEST_F(DroneShotTest, TheAnimationsEndEventHandsOverToPlayAndSpawnsTheEnemies) {
    play(1.0f);
    EXPECT_TRUE(active("Hud/CutShot"));
    // Half a second falls inside the one-second clip; the further 0.75 s below carries the time
    // past its end event.
    seconds(0.5f);
    EXPECT_TRUE(active("DroneRig")) << "the cut shot runs its clip";
    seconds(0.75f);
    EXPECT_FALSE(active("DroneRig"));
    EXPECT_FALSE(active("Hud/CutShot"));
    EXPECT_TRUE(active("Hud/Controls"));
    EXPECT_TRUE(active("AllLevels/Level 1"));
    int enemies = 0;
    // Only root objects are searched, so an enemy spawned under a parent would not be counted.
    for (rl::GameObject* root : world.roots()) enemies += root->tag() == "Enemy" ? 1 : 0;
    EXPECT_EQ(enemies, 5);
}

// Motions on a bare world, at whole-second-friendly steps.
class MotionTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so steps add up without rounding error: 16 of them
    // make exactly 2 s.
    static constexpr float kDt = 0.125f;
    void SetUp() override {
        ShakeBehavior::staticType();
        RotateThis::staticType();
    }
    void seconds(float s) {
        // The small margin keeps rounding in s from adding a frame; seconds(1.0f) runs exactly 8.
        for (float t = 0.0f; t < s - 1e-4f; t += kDt) world.frame(kDt);
    }
    // A shaking object whose own schedule never fires during the test.
    ShakeBehavior& shaker(const glm::vec3& rest) {
        rl::GameObject& o = world.createObject("Box");
        o.transform().localPosition = rest;
        ShakeBehavior& s = o.addComponent<ShakeBehavior>();
        world.frame(kDt);   // first frame: the schedule starts
        // Cancelled only after the first frame, because the schedule does not exist before it.
        // From here on a shake starts only through TriggerShake.
        s.cancelAllInvokes();
        return s;
    }
    rl::World world;
};

TEST_F(MotionTest, AShakeJittersWithinItsMagnitudeAndReturnsToRestWhenItRunsOut) {
    const glm::vec3 rest(1.0f, 2.0f, 3.0f);
    ShakeBehavior& s = shaker(rest);
    rl::GameObject& o = s.gameObject();
    s.TriggerShake();
    bool moved = false;
    for (int i = 0; i < 15; ++i) { // 1.875 s: still shaking
        world.frame(kDt);
        const float offset = glm::length(o.transform().localPosition - rest);
        EXPECT_LE(offset, s.shakeMagnitude + 1e-4f);
        // A random offset may happen to be zero in one frame, so movement in any of the 15 is
        // enough.
        moved = moved || offset > 0.0f;
    }
    EXPECT_TRUE(moved);
    // Two more frames bring the total to 2.125 s, just past the two-second shake. The position
    // must then equal the rest exactly, with no leftover jitter.
    seconds(0.25f);
    EXPECT_EQ(o.transform().localPosition, rest);
    EXPECT_FLOAT_EQ(s.shakeDuration, 0.0f);
}

TEST_F(MotionTest, ASecondTriggerRestartsTheTwoSecondsAndDampingShortensThem) {
    ShakeBehavior& s = shaker(glm::vec3(0.0f));
    s.TriggerShake();
    seconds(1.0f);
    s.TriggerShake();
    // If the second trigger were ignored, the shake would have ended at 2 s. If it added its time
    // to the first, the shake would last until 4 s and the check after the next 0.25 s would fail.
    seconds(1.875f);
    EXPECT_GT(s.shakeDuration, 0.0f) << "still shaking 2.875 s after the first trigger";
    seconds(0.25f);
    EXPECT_FLOAT_EQ(s.shakeDuration, 0.0f);

    // Damping of 2 uses the duration up twice as fast: after 0.875 s, 1.75 of the 2 s are gone and
    // 0.25 is left; after 1.125 s nothing is.
    s.dampingSpeed = 2.0f;
    s.TriggerShake();
    seconds(0.875f);
    EXPECT_GT(s.shakeDuration, 0.0f);
    seconds(0.25f);
    EXPECT_FLOAT_EQ(s.shakeDuration, 0.0f);
}

TEST_F(MotionTest, WhileTimeStandsStillAShakeNeitherRunsDownNorEnds) {
    ShakeBehavior& s = shaker(glm::vec3(0.0f));
    s.TriggerShake();
    world.setTimeScale(0.0f);
    seconds(5.0f);
    // The frames still run at time scale 0, but each passes no game time, so the full 2 s remain
    // and the object stays displaced.
    EXPECT_FLOAT_EQ(s.shakeDuration, 2.0f);
    EXPECT_NE(s.gameObject().transform().localPosition, glm::vec3(0.0f));
}

TEST_F(MotionTest, TheScheduleTriggersShakesOnItsOwn) {
    rl::Random::global().seed(3);
    rl::GameObject& o = world.createObject("Box");
    ShakeBehavior& s = o.addComponent<ShakeBehavior>();
    bool shook = false;
    // 200 frames of 0.125 s make the 25 s; the loop ends early at the first shake seen.
    for (int i = 0; i < 8 * 25 && !shook; ++i) { // within 25 s at most two draws of 0..10 s pass
        world.frame(kDt);
        shook = s.shakeDuration > 0.0f;
    }
    EXPECT_TRUE(shook);
}

TEST_F(MotionTest, ASpinTurnsByAnglesTimesTheMultiplierPerSecondOfGameTime) {
    rl::GameObject& o = world.createObject("Fan");
    RotateThis& r = o.addComponent<RotateThis>();
    // The expected quarter turn after one second means 9 degrees are multiplied by 10.
    r.Angles = glm::vec3(0.0f, 9.0f, 0.0f);
    world.frame(kDt); // creation frame spins too
    // Back to the identity rotation (w comes first), so the turn made in the creation frame does
    // not count towards the measured second.
    o.transform().localRotation = glm::quat(1, 0, 0, 0);
    seconds(1.0f);
    const glm::vec3 facing = o.transform().localRotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f) << "90 degrees about its own vertical axis";
    EXPECT_NEAR(facing.z, 0.0f, 1e-4f);

    world.setTimeScale(0.0f);
    const glm::quat held = o.transform().localRotation;
    seconds(1.0f);
    EXPECT_EQ(o.transform().localRotation, held);
}

TEST(HeadShotSound, TwoHeadShotsOverlapOnTheSourcesBusAndTheFirstLiveInstanceServes) {
    rl::registerAudioTypes();
    GamePlaySoundEffects::staticType();
    // The device and the kit hold on to the mixer, so it is declared first. Locals are destroyed
    // in reverse order, which takes the world down before the kit attached to it.
    rl::Mixer mixer;
    rl::NullAudioDevice device{mixer};
    rl::SoundManager kit{mixer, device};
    rl::World world;
    kit.attach(world);
    addHeadShotClip();

    rl::GameObject& a = world.createObject("Sounds");
    auto& source = a.addComponent<rl::AudioSource>();
    // Without this the source could start a voice of its own and upset the counts below.
    source.playOnEnable = false;
    auto& first = a.addComponent<GamePlaySoundEffects>();
    first._audioSource = &source;
    rl::GameObject& b = world.createObject("More Sounds");
    b.addComponent<GamePlaySoundEffects>();
    // The second component, created later, must not take over the shared instance.
    ASSERT_EQ(GamePlaySoundEffects::instance.get(), &first);

    first.HeadShot();
    first.HeadShot();
    EXPECT_EQ(mixer.playingCount(rl::AudioBus::Sounds), 2);

    source.setEnabled(false);
    first.HeadShot();
    EXPECT_EQ(mixer.playingCount(rl::AudioBus::Sounds), 2) << "a switched-off source stays silent";

    rl::destroy(a);
    // destroy() takes effect with the next frame, so one has to run before the instance is
    // checked.
    world.frame(0.1f);
    EXPECT_FALSE(GamePlaySoundEffects::instance) << "a destroyed instance counts as unset";
}

} // namespace
} // namespace ridgeline::test
