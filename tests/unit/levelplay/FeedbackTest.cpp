// The HUD's feedback on the fighting: the kill variant of the hit marker,
// the kill confirmation, the damage direction, the reload ring and the
// low-time warning, each fed by the kits' combat log or the level's clock.
#include <array>

#include "LevelFixture.h"
#include "levelplay/feedback/DamageDirection.h"
#include "levelplay/feedback/FeedbackSounds.h"
#include "levelplay/feedback/HitFeedback.h"
#include "levelplay/feedback/KillConfirmation.h"
#include "levelplay/feedback/LowTimeWarning.h"
#include "levelplay/feedback/ReloadRing.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundManager.h"
#include "platform/kits/shooter/CombatLog.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"

namespace ridgeline::test {
namespace {

TEST(DamageDirectionWeights, TheSourceLightsTheEdgesItLiesTowards) {
    const glm::vec3 eye{0, 1.7f, 0};
    const glm::vec3 north{0, 0, 1}; // looking along +z; right of the view is -x
    struct Case {
        const char* where;
        glm::vec3 source;
        glm::vec3 forward;
        std::array<float, 4> want; // front, behind, left, right
    };
    // d is 1/sqrt(2). A source at (-4, 0, -4) lies equally far behind and to the right, so each of
    // those edges gets 0.7071.
    const float d = 0.70710677f;
    const Case cases[] = {
        {"ahead, higher up", {0, 9, 30}, north, {1, 0, 0, 0}},
        {"behind", {0, 0, -5}, north, {0, 1, 0, 0}},
        {"left", {5, 1.7f, 0}, north, {0, 0, 1, 0}},
        {"right", {-5, 1.7f, 0}, north, {0, 0, 0, 1}},
        {"behind on the right", {-4, 0, -4}, north, {0, d, 0, d}},
        {"turned round, the same source is ahead", {0, 0, -5}, {0, 0, -1}, {1, 0, 0, 0}},
        {"straight above", {0, 20, 0}, north, {0, 0, 0, 0}},
        {"looking straight down", {0, 0, 5}, {0, -1, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The weights ignore height: a source 30 ahead and well above still lights the front edge
        // fully. With no horizontal direction left, as for a source straight above or a view
        // straight down, all four weights are 0 instead of a division by zero.
        const std::array<float, 4> got = damageDirectionWeights(eye, c.forward, c.source);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.want[i], 1e-5f) << c.where << ", edge " << i;
    }
}

// The feedback's clips, as long silences: a sound played is still playing
// when a test counts the mixer's voices a few frames later.
void useLongFeedbackClips() {
    for (const char* name : {"hitmarker", "killconfirm", "hurt", "reloaded", "clocktick"}) {
        // One channel of 30 times the sample rate is 30 s of silence, far longer than a test here
        // runs, so the number of playing voices equals the number of sounds started.
        rl::ClipLibrary::shared().add(name, rl::makeClip(std::vector<float>(rl::kSampleRate * 30, 0.0f), 1));
    }
}

// The sound kit over a silent device; the feedback sounds played stay counted.
struct CountedSounds {
    explicit CountedSounds(rl::World& world) {
        kit.attach(world);
        useLongFeedbackClips();
    }
    int played() const { return mixer.playingCount(rl::AudioBus::Sounds); }
    // Members are built in declaration order, so the mixer must stay ahead of the device and the
    // kit, which both take a reference to it.
    rl::Mixer mixer;
    rl::NullAudioDevice device{mixer};
    rl::SoundManager kit{mixer, device};
};

// A bare world with the UI types: one feedback component at a time.
class FeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        rl::registerUiTypes();
        KillConfirmation::staticType();
        HitFeedback::staticType();
    }
    rl::GameObject& faded(const std::string& name) {
        rl::GameObject& o = world.createObject(name);
        o.addComponent<rl::ui::CanvasGroup>();
        return o;
    }
    // The object must carry a CanvasGroup, as those made by faded() do; the result of the lookup
    // is not checked.
    float alpha(rl::GameObject& o) { return o.getComponent<rl::ui::CanvasGroup>()->alpha; }
    void seconds(float s) {
        // 0.05 has no exact binary form, so the margin stops a rounding error from adding a frame.
        // seconds(0.05f) is a single frame.
        for (float t = 0; t < s - 1e-4f; t += 0.05f) world.frame(0.05f);
    }
    rl::World world;
};

TEST_F(FeedbackTest, EveryKillButAHeadShotIsConfirmedWithItsDistance) {
    // The combat log is shared and outlives a level. The component must therefore start from what
    // the log already holds, or this old kill would light the banner in its first frame.
    rl::CombatLog::enemyKilled("Chest", 50.0f); // before the level: not this one's
    rl::GameObject& banner = faded("Kill Confirmation");
    rl::GameObject& label = world.createObject("Text", &banner);
    auto& text = label.addComponent<rl::ui::Text>();
    auto& confirm = banner.addComponent<KillConfirmation>();
    confirm.label = &text;
    seconds(0.05f);
    EXPECT_EQ(alpha(banner), 0.0f);

    rl::CombatLog::enemyKilled("Chest", 186.6f);
    seconds(0.05f);
    EXPECT_EQ(text.text, "KILL 187 m");
    EXPECT_EQ(alpha(banner), 1.0f);
    // The banner's own duration is used, so the test holds if the default changes.
    seconds(confirm.seconds);
    EXPECT_EQ(alpha(banner), 0.0f) << "gone after its time";

    rl::CombatLog::enemyKilled("NeckHead", 240.0f);
    seconds(0.05f);
    EXPECT_EQ(alpha(banner), 0.0f) << "a head shot has the level's own banner";
    // The old text is still there, which shows that the head shot was skipped altogether and not
    // just hidden.
    EXPECT_EQ(text.text, "KILL 187 m");

    rl::CombatLog::enemyKilled("", 12.4f); // a blast names no body part
    // Two kills arrive within one frame, and the later one decides the text: 3.5 rounds up to 4.
    rl::CombatLog::enemyKilled("Left Leg", 3.5f);
    seconds(0.05f);
    EXPECT_EQ(text.text, "KILL 4 m") << "the latest kill";
    confirm.format = "{distance}M KILL";
    EXPECT_EQ(confirm.textFor(0.4f), "0M KILL");
}

TEST_F(FeedbackTest, AKillFlashesTheKillMarkerAndAHitAloneDoesNot) {
    // Created before the feedback component, so the long clips and the counter are in place before
    // the first sound.
    const CountedSounds sounds(world);
    rl::GameObject& marker = faded("Kill Marker");
    auto& feedback = world.createObject("Feedback").addComponent<HitFeedback>();
    feedback.killMarker = &marker;
    seconds(0.05f);

    rl::CombatLog::enemyHit();
    seconds(0.05f);
    EXPECT_EQ(alpha(marker), 0.0f);
    EXPECT_EQ(sounds.played(), 1) << "the hit's tick";

    rl::CombatLog::enemyHit();
    // The hit and the kill are logged in the same frame, as a fatal shot does. The first tick is
    // still playing, so a total of 2 means just one new sound was started.
    rl::CombatLog::enemyKilled("Chest", 80.0f);
    seconds(0.05f);
    EXPECT_EQ(alpha(marker), 1.0f);
    EXPECT_EQ(sounds.played(), 2) << "the kill's chime alone, not the tick as well";
    // Halfway through its time the marker is partly faded; the extra 0.05 s further down steps
    // just past the end.
    seconds(feedback.seconds / 2);
    EXPECT_GT(alpha(marker), 0.0f);
    EXPECT_LT(alpha(marker), 1.0f);
    seconds(feedback.seconds / 2 + 0.05f);
    EXPECT_EQ(alpha(marker), 0.0f);
}

class LevelFeedbackTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        choose(0, 0, 0);
        load();
        frame();
    }
    // T must have a level field. It is set before the component's first frame, so the component
    // never runs without its level.
    template <class T>
    T& add() {
        T& c = world.createObject("Feedback").addComponent<T>();
        c.level = &controller();
        return c;
    }
};

TEST_F(LevelFeedbackTest, TheClockTurnsRedAndTicksInTheLastTenSecondsOnly) {
    const CountedSounds sounds(world);
    auto& warning = add<LowTimeWarning>();
    rl::ui::Text& clock = *controller().levelTimeText.get();
    // A copy, not a reference: the warning changes clock.color itself, and the original is needed
    // for comparison.
    const rl::Color normal = clock.color;

    controller().levelTime = 11.0f;
    // 11 s less 0.5 leaves 10.5, still outside the last ten seconds.
    seconds(0.5f);
    EXPECT_FALSE(warning.warning());
    EXPECT_EQ(clock.color, normal);
    seconds(1.0f); // 9.5 left
    EXPECT_TRUE(warning.warning());
    EXPECT_EQ(clock.color, warning.warningColor);
    const int ticks = sounds.played();
    EXPECT_EQ(ticks, 1) << "the tick of the tenth second";
    // From 9.5 to 6.5 the clock passes 9, 8 and 7, one tick each. Ticking per frame instead of per
    // second would give a far higher count.
    seconds(3.0f); // 6.5 left: 9, 8, 7 ticked
    EXPECT_EQ(sounds.played(), ticks + 3);

    // Stopping the level's update with time still on the clock must end the warning too, not only
    // the time running out.
    controller().runUpdate = false; // the mission ended meanwhile
    frame();
    EXPECT_FALSE(warning.warning());
    EXPECT_EQ(clock.color, normal) << "the label's own colour comes back";
}

TEST_F(LevelFeedbackTest, TheReloadRingFillsWhileTheWeaponInHandReloads) {
    rl::GameObject& ringObject = world.createObject("Reload Ring");
    auto& image = ringObject.addComponent<rl::ui::Image>();
    auto& ring = add<ReloadRing>();
    ring.ring = &image;
    rl::WeaponSet& set = *rig().weaponSet();
    rl::Weapon& rifle = *weapon(15);
    rifle.haveWeapon = true;
    rifle.ammo = 40;
    // Two rounds left and 40 in reserve give the reload both room in the magazine and something to
    // load.
    rifle.bulletsLeft = 2;
    rifle.reloadTime = 2.0f;
    set.SelectWeapon(15);
    frame();
    EXPECT_FALSE(ringObject.activeSelf()) << "no reload, no ring";

    rifle.Reload();
    frames(4); // one second
    EXPECT_TRUE(ringObject.activeSelf());
    // One of the two seconds has passed, so the ring is half full. One 0.25 s frame is worth 0.125
    // of the ring, and the tolerance of 0.13 allows for being one frame off.
    EXPECT_NEAR(image.fillAmount, 0.5f, 0.13f);
    // This brings the total to 2.25 s, past the reload time, so the ring must be hidden again.
    seconds(1.25f);
    EXPECT_FALSE(rifle.reloading());
    EXPECT_FALSE(ringObject.activeSelf());
}

} // namespace
} // namespace ridgeline::test
