// Fuzz target: a scene file as the loader reads it. The input is written as
// scenes/fuzz.json in a scratch content folder whose other folders are the
// shipped ones, so includes of real catalogs (and of itself) are reachable.
// Anything but a ContentError, and any hang or leak, is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/JsonDocument.h"
#include "platform/reflect/SceneFile.h"
#include "platform/render/scene/SceneRenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace {

namespace fs = std::filesystem;

fs::path g_root;

void cleanUp() {
    std::error_code ec;
    fs::remove_all(g_root, ec);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rl::DebugLog::instance().setEcho(false);
    rl::registerUiTypes();
    rl::registerSceneRenderTypes();
    rl::registerPhysicsTypes();
    g_root = fs::temp_directory_path() / ("ridgeline-fuzz-content-" + std::to_string(::getpid()));
    fs::create_directories(g_root / "scenes");
    for (const char* folder : {"catalogs", "menu", "kits", "levels", "settings"}) {
        std::error_code ec;
        fs::create_directory_symlink(fs::path(RIDGELINE_CONTENT_DIR) / folder, g_root / folder, ec);
    }
    std::atexit(cleanUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(g_root / "scenes" / "fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    rl::World world;
    rl::SceneFileBuilder builder(g_root.string(), "scenes/fuzz.json");
    try {
        for (int steps = 0; !builder.step(); ++steps) {
            if (steps > 100000) __builtin_trap(); // a builder that never finishes
        }
        builder.takeRoots();
        builder.takeTemplates();
    } catch (const rl::ContentError&) {
        // The expected way for bad content to end.
    }
    return 0;
}
