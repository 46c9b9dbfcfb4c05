// Meshes are built once per distinct shape and shared; textures once per name.
#include <cmath>
#include <set>

#include "SceneRenderFixture.h"
#include "platform/render/scene/MeshCache.h"
#include "platform/render/scene/ViewConvention.h"

namespace rl::test {
namespace {

TEST_F(SceneRenderTest, RenderersOfOneShapeShareOneMesh) {
    scene();
    camera();
    for (int i = 0; i < 5; ++i) box("Box " + std::to_string(i), {i * 2.0f, 0, 5}, false, {0.1f * i, 0.5f, 0.5f, 1});
    MeshRenderer& tall = box("Tall", {0, 0, 8});
    tall.size = {1, 3, 1};
    MeshRenderer& ball = box("Ball", {2, 0, 8});
    ball.shape = MeshShape::Sphere;
    frame();

    ASSERT_EQ(recorder.draws.size(), 7u);
    std::set<std::uint32_t> meshes;
    for (const auto& d : recorder.draws) meshes.insert(d.mesh.value);
    EXPECT_EQ(meshes.size(), 3u); // unit box, tall box, sphere
    EXPECT_EQ(recorder.meshesCreated, 3);
    EXPECT_EQ(scene().meshes().meshCount(), 3u);

    // Steady frames build nothing; a renderer changed to an existing shape reuses it.
    tall.size = {1, 1, 1};
    frame();
    frame();
    EXPECT_EQ(recorder.meshesCreated, 3);
    EXPECT_EQ(recorder.draws[5].mesh, recorder.draws[0].mesh);
}

// The render quality decides the high-detail props and the size of the
// generated surfaces; switching it back and forth bakes and generates anew.
TEST_F(SceneRenderTest, RenderQualityChoosesHighDetailPropsAndSurfaceSize) {
    scene();
    camera();
    box("Wall", {0, 0, 5}, true, Color::white(), "concrete");
    MeshRenderer& grass = box("Grass", {1, 0, 5}, true, Color::white(), "grass");
    grass.highDetail = true;
    MeshRenderer& pebble = box("Pebble", {2, 0, 5}, false);
    pebble.highDetail = true;

    struct Step {
        RenderQuality quality;
        int staticMeshes, dynamicMeshes, surfaceWidth;
    };
    const Step steps[] = {
        {RenderQuality::Low, 1, 0, 256},
        {RenderQuality::High, 2, 1, 512},
        {RenderQuality::Low, 1, 0, 256},
    };
    for (const Step& s : steps) {
        recorder.setQuality(s.quality);
        frame();
        EXPECT_EQ(scene().lastCounts().staticMeshes, s.staticMeshes) << qualityName(s.quality);
        EXPECT_EQ(scene().lastCounts().dynamicMeshes, s.dynamicMeshes) << qualityName(s.quality);
        EXPECT_EQ(recorder.lastTextureWidth, s.surfaceWidth) << qualityName(s.quality);
    }
    // Unchanged quality: nothing is generated again.
    const int textures = recorder.texturesCreated;
    frame();
    EXPECT_EQ(recorder.texturesCreated, textures);
}

TEST_F(SceneRenderTest, MeshKeysIgnoreWhatAShapeDoesNotUse) {
    struct Case {
        MeshShape shape;
        glm::vec3 a, b;
        int segmentsA, segmentsB;
        bool same;
    };
    const Case cases[] = {
        {MeshShape::Sphere, {1, 1, 1}, {1, 5, 9}, 16, 16, true},    // diameter is x
        {MeshShape::Sphere, {1, 1, 1}, {2, 1, 1}, 16, 16, false},
        {MeshShape::Box, {1, 2, 3}, {1, 2, 3}, 4, 32, true},        // boxes have no segments
        {MeshShape::Plane, {4, 0, 4}, {4, 9, 4}, 2, 2, true},       // planes are flat
        {MeshShape::Plane, {4, 0, 4}, {4, 0, 4}, 2, 3, false},
        {MeshShape::Cylinder, {1, 2, 1}, {1, 2, 7}, 12, 12, true},  // round: z follows x
        {MeshShape::Capsule, {1, 2, 1}, {1, 3, 1}, 12, 12, false},
    };
    for (const Case& c : cases) {
        const MeshKey a = normalizedKey(c.shape, c.a, c.segmentsA, 5);
        const MeshKey b = normalizedKey(c.shape, c.b, c.segmentsB, 9);
        EXPECT_EQ(a == b, c.same) << static_cast<int>(c.shape) << " " << c.b.x << "," << c.b.y << "," << c.b.z;
        EXPECT_EQ(a < b || b < a, !c.same);
    }
    // Only terrain keeps its seed: different seeds are different hills.
    EXPECT_FALSE(normalizedKey(MeshShape::Terrain, {50, 5, 50}, 16, 1) == normalizedKey(MeshShape::Terrain, {50, 5, 50}, 16, 2));
}

// A terrain's steep colour paints its mesh: the paint and the hills are part
// of its key, the renderer then draws it untinted (tinting again would
// square the ground colour), and shapes without paint ignore the colour.
TEST_F(SceneRenderTest, PaintedTerrainsCarryTheirColoursInTheMeshAndDrawUntinted) {
    MeshRenderer& hills = box("Hills", {0, 0, 0});
    hills.shape = MeshShape::Terrain;
    hills.size = {200, 60, 200};
    hills.segments = 64;
    hills.baseColor = {0.8f, 0.6f, 0.4f, 1.0f};
    const MeshKey plain = hills.meshKey();
    EXPECT_EQ(hills.tint(), glm::vec4(0.8f, 0.6f, 0.4f, 1.0f));

    hills.steepColor = {0.4f, 0.4f, 0.4f, 1.0f};
    const MeshKey painted = hills.meshKey();
    EXPECT_TRUE(plain < painted || painted < plain);
    EXPECT_EQ(hills.tint(), glm::vec4(1.0f));
    EXPECT_EQ(hills.material({}).baseColor, glm::vec4(1.0f));
    hills.steepColor = {0.5f, 0.4f, 0.4f, 1.0f};
    EXPECT_TRUE(hills.meshKey() < painted || painted < hills.meshKey());
    hills.steepColor = {0.4f, 0.4f, 0.4f, 1.0f};
    hills.riseLength = 30.0f;
    EXPECT_TRUE(hills.meshKey() < painted || painted < hills.meshKey());
    hills.riseLength = 0.0f;

    // The flat middle is the base colour, the steepest faces the rock's grey.
    const MeshData mesh = buildShapeMesh(painted);
    const HeightField field = terrainHeights(painted.size, painted.segments, painted.seed);
    EXPECT_EQ(mesh.vertices[(field.rows / 2) * field.columns + field.columns / 2].color, glm::u8vec4(204, 153, 102, 255));
    int steep = 0;
    for (const Vertex& v : mesh.vertices) {
        if (v.normal.y >= 0.85f) continue;
        EXPECT_NEAR(v.color.r, v.color.g, 1);
        EXPECT_NEAR(v.color.g, v.color.b, 1);
        ++steep;
    }
    EXPECT_GT(steep, 0);

    MeshRenderer& crate = box("Crate", {0, 0, 0});
    const MeshKey crateKey = crate.meshKey();
    crate.steepColor = {0.4f, 0.4f, 0.4f, 1.0f};
    crate.flatSize = 3.0f;
    EXPECT_TRUE(crate.meshKey() == crateKey);
    EXPECT_EQ(crate.tint(), glm::vec4(1.0f)); // its own white base colour
    crate.baseColor = {0.2f, 0.3f, 0.4f, 1.0f};
    EXPECT_EQ(crate.tint(), glm::vec4(0.2f, 0.3f, 0.4f, 1.0f));
}

// Hills placed in metres keep the middle flat to the given side and reach
// full height the given length beyond; the defaults stay as they were.
TEST_F(SceneRenderTest, TerrainHillsRiseWhereTheyAreToldTo) {
    const glm::vec3 size{600, 70, 600};
    const HeightField usual = terrainHeights(size, 128, 11);
    const HeightField placed = terrainHeights(size, 128, 11, 252, 75);
    ASSERT_EQ(placed.heights.size(), usual.heights.size());
    const float cell = placed.cellSize;
    const int middle = placed.columns / 2;
    for (int c = 0; c < placed.columns; ++c) {
        const float x = std::abs((c - middle) * cell);
        for (int r : {middle, 3, placed.rows - 1}) {
            const float z = std::abs((r - middle) * cell);
            const float fromMiddle = std::max(x, z);
            if (fromMiddle <= 126.0f) {
                EXPECT_EQ(placed.at(c, r), 0.0f) << c << "," << r;
            }
            // Past the rise the hills stand at full height, which the default reaches only at the edge.
            if (fromMiddle >= 201.0f) {
                EXPECT_GE(placed.at(c, r), usual.at(c, r)) << c << "," << r;
            }
            if (c == 0) {
                EXPECT_FLOAT_EQ(placed.at(c, r), usual.at(c, r)) << r;
            }
        }
    }
    // Nonsense lengths fall back to the defaults rather than flattening everything.
    const MeshKey key = reliefKey(normalizedKey(MeshShape::Terrain, size, 128, 11), -5.0f, std::nanf(""));
    EXPECT_EQ(key.flatSize, 0.0f);
    EXPECT_EQ(key.riseLength, 0.0f);
}

TEST_F(SceneRenderTest, TexturesAreMadeOncePerNameAndUnknownNamesDrawPlain) {
    scene();
    camera();
    box("A", {0, 0, 5}, false, Color::white(), "wood");
    box("B", {2, 0, 5}, false, Color::white(), "wood");
    box("C", {4, 0, 5}, false, Color::white(), "metal");
    box("D", {6, 0, 5}, false, Color::white(), "velvet");
    frame();
    frame();
    EXPECT_EQ(recorder.texturesCreated, 2);
    ASSERT_EQ(recorder.draws.size(), 4u);
    EXPECT_EQ(recorder.draws[0].material.texture, recorder.draws[1].material.texture);
    EXPECT_TRUE(recorder.draws[0].material.texture.valid());
    EXPECT_NE(recorder.draws[2].material.texture, recorder.draws[0].material.texture);
    EXPECT_FALSE(recorder.draws[3].material.texture.valid());
    EXPECT_EQ(DebugLog::instance().countContaining("no generated texture named 'velvet'"), 1u);

    // Every name the generator offers makes a tiling picture.
    for (const char* name : {"ground", "grass", "concrete", "camouflage", "metal", "wood", "sand", "turf"}) {
        Image image;
        EXPECT_TRUE(generateSurfaceTexture(name, image)) << name;
        EXPECT_FALSE(image.empty()) << name;
    }
}

TEST_F(SceneRenderTest, ShapeMeshesAreWoundForTheMirroredView) {
    // Seen from outside through the scene's view, a box's faces must be
    // counter-clockwise on screen: the renderer culls the other ones.
    MeshData box = buildShapeMesh(normalizedKey(MeshShape::Box, glm::vec3(1.0f), 1, 0));
    const glm::mat4 view = viewMatrixFor({0, 0, -5}, glm::quat(1, 0, 0, 0));
    const glm::mat4 clip = perspectiveProjection(60.0f, 1.0f, 0.1f, 100.0f) * view;
    int facing = 0;
    for (std::size_t i = 0; i + 2 < box.indices.size(); i += 3) {
        glm::vec2 p[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec4 c = clip * glm::vec4(box.vertices[box.indices[i + k]].position, 1.0f);
            p[k] = glm::vec2(c) / c.w;
        }
        const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        const glm::vec3 normal = box.vertices[box.indices[i]].normal;
        if (normal.z < -0.5f) { // the face towards the camera
            EXPECT_GT(area, 0.0f);
            ++facing;
        }
        if (normal.z > 0.5f) {
            EXPECT_LT(area, 0.0f); // the far face is culled
        }
    }
    EXPECT_EQ(facing, 2);
}

} // namespace
} // namespace rl::test
