/*
 * Runs the audio console commands against a live sound kit and checks the text and the counts they
 * report. A line of console text goes through Console to the registered command, which reads the
 * running sound manager, while KitHost lets script words such as step and run move the same world
 * the fixture plays its clips in. The commands are registered after the base fixture is set up,
 * and one test without the fixture covers the case where no manager exists.
 */
#include <sstream>

#include "SoundKitFixture.h"
#include "platform/audio/AudioCommands.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleHost.h"
#include "platform/store/SettingsStore.h"

namespace rl::test {
namespace {

// A console over the fixture's world.
class KitHost final : public ConsoleHost {
public:
    explicit KitHost(World& world) : world_(world) {}
    World& world() override { return world_; }
    SettingsStore& store() override { return *store_; }
    void advanceFrame() override { world_.frame(kFrameStep); }
    float frameSeconds() const override { return kFrameStep; }

private:
    World& world_;
    std::unique_ptr<SettingsStore> store_ = SettingsStore::openMemory();
};

class AudioCommandsTest : public SoundKitTest {
protected:
    void SetUp() override {
        SoundKitTest::SetUp();
        registerAudioCommands();
    }
    LineResult line(const std::string& text) { return console.runLine(text, "test"); }

    // The order matters: members are built top to bottom, so the host exists before the console
    // that refers to it, and is destroyed after it.
    KitHost host{world};
    Console console{host};
};

TEST_F(AudioCommandsTest, VolumePrintsEachKindsFactor) {
    kit.setGlobalVolume(AudioBus::Music, 0.25f);
    kit.setGlobalVolume(AudioBus::Sounds, 0.0f);
    EXPECT_EQ(line("audio.volume music").text, "0.25");
    EXPECT_EQ(line("audio.volume sounds").text, "0");
    // The ui factor was not set, so this shows that changing the other two kinds leaves it at 1.
    EXPECT_EQ(line("audio.volume ui").text, "1");
}

TEST_F(AudioCommandsTest, PlayingCountsEntriesOfEachKindAsFramesPass) {
    const ClipPtr shortClick = steadyClip(0.1f, 0.2);
    kit.playMusic(steadyClip(0.1f, 1.0), MusicStart{.loop = true});
    kit.playUiSound(shortClick);
    kit.playUiSound(steadyClip(0.1f, 1.0));
    // Played straight on the mixer rather than through the kit, so the sounds count has to include
    // voices the kit did not start.
    mixer.play(steadyClip(0.1f, 1.0), VoiceSettings{.bus = AudioBus::Sounds});
    const std::string script = "expect audio.playing music == 1\n"
                               "expect audio.playing ui == 2\n"
                               "expect audio.playing sounds == 1\n"
                               "step\n"
                               "expect audio.playing ui == 1\n"
                               "run 1\n"
                               "expect audio.playing ui == 0\n"
                               "expect audio.playing sounds == 0\n"
                               "expect audio.playing music == 1\n";
    std::ostringstream out;
    console.setOutput(out);
    const ScriptResult r = console.runScriptText(script, "kit.txt");
    EXPECT_EQ(r.failed, 0) << out.str();
    // Counts the seven expect lines; step and run add nothing. Without this, a script that ended
    // early with no failure would still look like a success.
    EXPECT_EQ(r.passed, 7);
}

TEST_F(AudioCommandsTest, ABadKindOrNoManagerIsAnError) {
    const LineResult bad = line("audio.volume master");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.text.find("expected music, sounds or ui"), std::string::npos) << bad.text;
    EXPECT_FALSE(line("audio.playing").ok) << "the kind is required";
    EXPECT_FALSE(line("audio.playing \"music\"").ok) << "a kind is a bare word";
}

TEST(AudioCommandsWithoutKit, SayThatNoManagerIsRunning) {
    registerAudioCommands();
    World world;
    KitHost host(world);
    Console console(host);
    // Needed for the rest to mean anything: with a manager left running, the command would succeed
    // instead of giving the error.
    ASSERT_FALSE(hasSoundManager());
    const LineResult r = console.runLine("audio.volume music", "test");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.text.find("no sound manager is running"), std::string::npos) << r.text;
}

} // namespace
} // namespace rl::test
