// Meshes are built once per distinct shape and shared; textures once per name.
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
    for (const char* name : {"ground", "grass", "concrete", "camouflage", "metal", "wood", "sand"}) {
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
