/*
 * Finds the content folder, registers its scene files and loads single values from it. Registering
 * a scene stores a builder factory under the file's stem, so scenes/camp.json becomes "camp".
 */
#include "platform/reflect/JsonDocument.h"
#include "platform/reflect/ContentLibrary.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/DataPaths.h"
#include "platform/engine/World.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/SceneFile.h"
#include "platform/reflect/ValueType.h"

#ifndef RIDGELINE_DEFAULT_CONTENT_DIR
#define RIDGELINE_DEFAULT_CONTENT_DIR "content"
#endif

namespace rl {

std::string defaultContentRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("RIDGELINE_CONTENT"); env && *env) return env;
    if (const auto installed = installedDataDir()) return (*installed / "content").string();
    return RIDGELINE_DEFAULT_CONTENT_DIR;
}

int registerContentScenes(World& world, const std::string& contentRoot) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int count = 0;
    // With ec, a missing folder gives an empty loop and a count of 0 instead of an exception.
    for (const auto& entry : fs::directory_iterator(fs::path(contentRoot) / "scenes", ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        const std::string relative = "scenes/" + entry.path().filename().string();
        // Both strings are captured by copy, since the factory can run after this function
        // returns.
        world.registerScene(name, [contentRoot, relative] {
            return std::make_unique<SceneFileBuilder>(contentRoot, relative);
        });
        ++count;
    }
    return count;
}

void loadContentValue(const std::string& contentRoot, const std::string& relativePath, const ValueType& type,
                      void* value) {
    LoadContext ctx(contentRoot);
    const JsonDocument& doc = ctx.open(relativePath);
    type.load(value, doc.root(), ctx);
    // Loading may have deferred references into value, so they are settled before ctx goes away.
    ctx.resolveReferences({}, {});
}

} // namespace rl
