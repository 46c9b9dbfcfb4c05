/*
 * Runs a script through the console against the fixture's world and store, so that named calls
 * reach AudioClipFiles and the expect lines read the kit. The console acts on the game through
 * Host.
 */
#include <sstream>

#include "GameAudioFixture.h"
#include "platform/audio/AudioCommands.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleHost.h"

namespace ridgeline::test {
namespace {

// Holds references only, so the world and the store must outlive it. Frames advance by the
// fixture's kStep.
class Host final : public rl::ConsoleHost {
public:
    Host(rl::World& world, rl::SettingsStore& store) : world_(world), store_(store) {}
    rl::World& world() override { return world_; }
    rl::SettingsStore& store() override { return store_; }
    void advanceFrame() override { world_.frame(kStep); }
    float frameSeconds() const override { return kStep; }

private:
    rl::World& world_;
    rl::SettingsStore& store_;
};

// The way scenario scripts see the game's audio: operations by name, the
// store by key, the kit through audio.volume and audio.playing.
TEST_F(GameAudioTest, AScriptDrivesTheAudioAndReadsTheKit) {
    rl::registerAudioCommands();
    Host host(world, *store);
    rl::Console console(host);
    std::ostringstream out;
    console.setOutput(out);
    ASSERT_TRUE(world.loadSceneNow("Startup"));
    // With three tracks the valid indices are 0 to 2, so PlayStoryMusic 3 is one past the end, and
    // no music is expected to play after it.
    const std::string script = R"(pref.int GlobalMusicVolume 0
step
expect audio.volume music == 0
expect audio.volume sounds == 1
expect audio.volume ui == 1
expect audio.playing music == 1
call @AudioClipFiles.PlayBackgroundMusic
expect audio.playing music == 1
call @AudioClipFiles.PlayUIButtonSound
expect audio.playing ui == 1
run 1
expect audio.playing ui == 0
call @AudioClipFiles.PauseAllMusic
pref.int GlobalMusicVolume 1
call @AudioClipFiles.ResumeAllMusic
expect audio.volume music == 1
call @AudioClipFiles.PlayStoryMusic 3
expect audio.playing music == 0
expect audio.playing sounds == 0
)";
    const rl::ScriptResult r = console.runScriptText(script, "audio.txt");
    EXPECT_EQ(r.failed, 0) << out.str();
    // Matches the ten expect lines; update it when adding or removing one.
    EXPECT_EQ(r.passed, 10);
}

} // namespace
} // namespace ridgeline::test
