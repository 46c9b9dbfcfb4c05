/*
 * Tests the AudioSource component inside a running world, from scene content and activation
 * through to the level heard from the mixer. Activating an object starts its source on the sounds
 * bus, and each frame then carries changes of volume, position and the reflected enabled field
 * over to the voice. The tests read the result back as voice counts, which change at once, and as
 * peaks, which need some frames to settle. They share one steady clip that the fixture adds to the
 * shared library before each test.
 */
#include "SoundKitFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/reflect/ComponentType.h"

namespace rl::test {
namespace {

class AudioSourceTest : public SoundKitTest {
protected:
    void SetUp() override {
        SoundKitTest::SetUp();
        // The shared library outlives each test, so the clip is added under the same name every
        // time and simply replaces the earlier one.
        ClipLibrary::shared().add("test_hum", steadyClip(kLevel, 1.0));
    }
    // A looping source on a new object, set up while the object is inactive
    // (an active object's components come to life as they are added).
    AudioSource& speaker(bool spatial = false, glm::vec3 position = {}) {
        GameObject& o = world.createObject("Speaker");
        o.setActive(false);
        o.setPosition(position);
        AudioSource& s = o.addComponent<AudioSource>();
        s.clip = "test_hum";
        s.loop = true;
        s.spatial = spatial;
        // The clip and flags must be set before this line: activation is what starts the voice,
        // and it uses the values present at that moment.
        o.setActive(true);
        return s;
    }
    // The `enabled` field as the console reads and writes it.
    static bool& enabledField(AudioSource& s) {
        // Goes through the reflected field table instead of a member, so a write here skips
        // setEnabled just as a console write does. The reference points into the component and is
        // valid only while the component lives.
        const FieldInfo* f = AudioSource::staticType().fields().find("enabled");
        EXPECT_TRUE(f);
        return *static_cast<bool*>(f->address(&s));
    }
};

TEST_F(AudioSourceTest, ContentNamesTheTypeAndItsFields) {
    sceneText("Room", R"({ "objects": [
        { "name": "Radio", "components": [ { "type": "AudioSource", "clip": "test_hum", "volume": 0.5,
                                             "loop": true, "playOnEnable": true, "spatial": false } ] },
        { "name": "Silent", "components": [ { "type": "AudioSource", "clip": "test_hum", "enabled": false } ] } ] })");
    ASSERT_TRUE(world.loadSceneNow("Room"));
    AudioSource& radio = *world.find("Radio")->getComponent<AudioSource>();
    EXPECT_EQ(radio.clip, "test_hum");
    EXPECT_TRUE(radio.IsPlaying());
    world.frame(kStep);
    EXPECT_NEAR(peak(), kLevel * 0.5f, 1e-3f);
    // Twice the clip's length of 1.0, so a source that ignored the loop flag would have ended by
    // now.
    seconds(2.0f);
    EXPECT_TRUE(radio.IsPlaying()) << "looping";
    EXPECT_EQ(mixer.playingCount(AudioBus::Sounds), 1) << "the disabled one stays silent";
    AudioSource& silent = *world.find("Silent")->getComponent<AudioSource>();
    EXPECT_FALSE(enabledField(silent)) << "the field follows the flag the content set";
}

TEST_F(AudioSourceTest, PlaysOnTheSoundsBusWhileActiveAndEnabled) {
    GameObject& speaker = world.createObject("Speaker");
    speaker.setActive(false);
    AudioSource& s = speaker.addComponent<AudioSource>();
    s.clip = "test_hum";
    s.loop = true;
    speaker.setActive(true);
    // No frame has run yet: activation itself starts the voice, not the next update.
    EXPECT_EQ(mixer.playingCount(AudioBus::Sounds), 1);
    kit.setGlobalVolume(AudioBus::Sounds, 0.5f);
    // Volume changes glide in the mixer instead of jumping, so time passes before the peak is
    // read.
    seconds(0.5f);
    EXPECT_NEAR(peak(), kLevel * 0.5f, 1e-3f) << "the global sounds volume applies";
    s.volume = 0.5f;
    seconds(0.5f);
    // The factors multiply: 0.5 from the bus times 0.5 from the source leaves a quarter of the
    // clip's level.
    EXPECT_NEAR(peak(), kLevel * 0.25f, 1e-3f) << "volume changes reach the playing voice";

    speaker.setActive(false);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(mixer.playingCount(AudioBus::Sounds), 0);
    speaker.setActive(true);
    EXPECT_TRUE(s.IsPlaying());
    s.setEnabled(false);
    EXPECT_EQ(mixer.playingCount(AudioBus::Sounds), 0);
    EXPECT_FALSE(enabledField(s)) << "code that disables it shows in the field at once";
}

TEST_F(AudioSourceTest, AConsoleWriteOfEnabledTakesEffectAtTheNextFrame) {
    AudioSource& s = speaker();
    GameObject& object = s.gameObject();
    world.frame(kStep);
    ASSERT_TRUE(s.IsPlaying());

    // A plain memory write, which runs no code in the component. It therefore has to be noticed by
    // comparing the field with the real flag during the next frame.
    enabledField(s) = false;
    world.frame(kStep);
    EXPECT_FALSE(s.enabled());
    EXPECT_FALSE(s.IsPlaying());
    // The field must keep the written value; if the frame copied the old flag back over it, the
    // console's change would be lost.
    EXPECT_FALSE(enabledField(s));

    enabledField(s) = true;
    world.frame(kStep);
    EXPECT_TRUE(s.enabled());
    EXPECT_TRUE(s.IsPlaying());

    // Disabled by code while its object is inactive: no entry runs, the frame brings the field along.
    object.setActive(false);
    s.setEnabled(false);
    world.frame(kStep);
    EXPECT_FALSE(enabledField(s));
    // Activating the object must not wake a source that was disabled in the meantime; both the
    // object and the component have to be on before a voice starts.
    object.setActive(true);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, ASpatialSourceIsHeardFromTheListenerAndFollowsItsObject) {
    AudioSource& s = speaker(true, {0.0f, 0.0f, -1.0f}); // inside the 2 m full-volume radius
    seconds(0.5f);
    // The near level is the yardstick for the far one, so the test does not depend on the exact
    // falloff or panning.
    const float near = peak();
    EXPECT_GT(near, 0.5f * kLevel);
    s.gameObject().setPosition({0.0f, 0.0f, -40.0f});
    seconds(0.5f);
    EXPECT_LT(peak(), 0.2f * near) << "moved away, it is quieter";
}

TEST_F(AudioSourceTest, ACopyPlaysItsOwnVoice) {
    AudioSource& original = speaker();
    GameObject& copy = world.instantiate(original.gameObject());
    // The copy is made from an active, playing object, so it starts a voice at once. It must hold
    // its own voice handle: with the original's handle copied along, the Stop below would silence
    // the original.
    EXPECT_EQ(mixer.playingCount(AudioBus::Sounds), 2);
    copy.getComponent<AudioSource>()->Stop();
    EXPECT_TRUE(original.IsPlaying());
    EXPECT_EQ(mixer.playingCount(AudioBus::Sounds), 1);
}

TEST_F(AudioSourceTest, AnUnknownClipIsSilentAndLogged) {
    GameObject& speaker = world.createObject("Speaker");
    // The object is already active here, so the component comes to life before its clip is named.
    // The explicit Play below is what looks up the missing name.
    AudioSource& s = speaker.addComponent<AudioSource>();
    s.clip = "no_such_clip";
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    // At least one line rather than exactly one, since the log is shared and the test takes no
    // count beforehand.
    EXPECT_GE(DebugLog::instance().countContaining("no clip named 'no_such_clip'"), 1u);
}

} // namespace
} // namespace rl::test
