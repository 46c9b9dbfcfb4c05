// Sizes and counts a scene file may ask of the renderer: a terrain of size
// 1e7 once stalled for half a minute and ended in bad_alloc.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/JsonDocument.h"
#include "platform/reflect/SceneFile.h"
#include "platform/render/scene/MeshShape.h"
#include "platform/render/scene/SceneRenderTypes.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;

// Puts the given JSON into the component list of a one-object scene file, builds that scene and
// returns the ContentError's text, or "no error". Other exceptions, such as bad_alloc, are not
// caught and fail the test.
std::string errorOf(const std::string& component) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("ridgeline-bounds-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the builder reads it.
    std::ofstream(root / "scenes" / "Bad.json") << R"({ "objects": [ { "name": "A", "components": [ )" + component + " ] } ] }";
    World world;
    SceneFileBuilder builder(root.string(), "scenes/Bad.json");
    std::string result = "no error";
    try {
        // step() returns true when the build is finished; an error in the content leaves the loop
        // as an exception.
        while (!builder.step()) {
        }
    } catch (const ContentError& e) {
        result = e.what();
    }
    fs::remove_all(root);
    return result;
}

TEST(ContentBoundsTest, RendererSizesAndCountsOutOfRangeAreContentErrors) {
    // The component types have to be known before a scene file can name them.
    registerSceneRenderTypes();
    DebugLog::instance().setEcho(false);
    struct Case {
        const char* component;
        const char* want;
    };
    const Case cases[] = {
        {R"({ "type": "MeshRenderer", "shape": "Terrain", "size": [1, 1, 10000000] })", "size: each number from"},
        {R"({ "type": "MeshRenderer", "segments": 10000000 })", "segments: expected an integer from 0 to 512"},
        {R"({ "type": "ParticleEmitter", "maxParticles": 10000000 })", "maxParticles: expected an integer from 0 to 10000"},
        {R"({ "type": "ParticleEmitter", "burst": -1 })", "burst: expected an integer from 0 to 10000"},
        {R"({ "type": "ParticleEmitter", "rate": 1e30 })", "rate: expected a number from 0 to 10000"},
        {R"({ "type": "MeshRenderer", "shape": 9 })", "expected a member of MeshShape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        EXPECT_THAT(errorOf(c.component), ::testing::AllOf(::testing::HasSubstr("Bad.json:1:"), ::testing::HasSubstr(c.want)));
    }
    // Two components in one string, which works because the text goes straight into the JSON
    // array.
    EXPECT_EQ(errorOf(R"({ "type": "MeshRenderer", "shape": "Terrain", "size": [1400, 110, 1400], "segments": 128 },
                        { "type": "ParticleEmitter", "maxParticles": 200, "burst": 70, "rate": 40 })"),
              "no error")
        << "what the shipped levels use";
}

TEST(ContentBoundsTest, ALongThinTerrainKeepsItsRowsBounded) {
    // Rows follow the aspect: size 1 by 1e5 at 512 columns once meant 51 million rows.
    const HeightField field = terrainHeights({1.0f, 1.0f, 100000.0f}, 512, 1);
    // Without a limit, 512 columns times an aspect of 1e5 would ask for 51.2 million rows.
    EXPECT_LE(field.rows, 1025);
    // One height per grid point. The cast makes the product std::size_t, the type of size().
    EXPECT_EQ(field.heights.size(), static_cast<std::size_t>(field.rows) * field.columns);
    const HeightField usual = terrainHeights({600.0f, 70.0f, 600.0f}, 128, 11);
    // 128 segments have 129 points along a side, and a square terrain gets as many rows as
    // columns.
    EXPECT_EQ(usual.columns, 129);
    EXPECT_EQ(usual.rows, 129);
}

} // namespace
} // namespace rl::test
