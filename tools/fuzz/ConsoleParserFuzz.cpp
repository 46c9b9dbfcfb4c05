// Fuzz target: console lines as a script or the in-game console sends them,
// each lexed, its variables substituted and run against a small world with a
// memory store. Frames are budgeted per input: a fuzzed "step 999999999" is
// a slow script, not a fault, so past the budget a frame fails the command.
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/console/Console.h"
#include "platform/console/ConsoleHost.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiCommands.h"
#include "platform/ui/UiTypes.h"

namespace {

class FuzzHost final : public rl::ConsoleHost {
public:
    FuzzHost() : store_(rl::SettingsStore::openMemory()) {}
    rl::World& world() override { return world_; }
    rl::SettingsStore& store() override { return *store_; }
    void advanceFrame() override {
        if (++frames_ > 200) throw std::runtime_error("frame budget spent");
        world_.frame(frameSeconds());
    }
    float frameSeconds() const override { return 1.0f / 60.0f; }

private:
    rl::World world_;
    std::unique_ptr<rl::SettingsStore> store_;
    int frames_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rl::DebugLog::instance().setEcho(false);
    rl::registerUiTypes();
    rl::registerUiCommands();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzHost host;
    rl::World& world = host.world();
    rl::GameObject& a = world.createObject("A");
    world.createObject("B", &a);
    world.createObject("C").setActive(false);
    rl::Console console(host);
    std::ostringstream sink;
    console.setOutput(sink);
    console.runScriptText(text, "fuzz.txt");
    return 0;
}
