// The scene side of a level frame at 1280x720 on the offscreen GL driver
// (llvmpipe here): 2,000 static boxes in four materials on a terrain, twenty
// walking figures, a burning barrel and a 50-widget HUD, through the world's
// frame (animation, UI layout, scene submission) and glFinish. The median frame
// must stay within a 60 Hz budget (16.7 ms); counters report it with the draw calls.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <GLES3/gl3.h>

#include "RasteriserThreads.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Light.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/ParticleEmitter.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace rl::bench {
namespace {

// Builds a level from ordinary engine objects and times World::frame over it, once with the GL
// renderer and once with the null renderer. Both runs call LevelFrame::build, so they share the
// same crates, figures, smoke and HUD, and the gap between them is the cost of rendering. Scene
// rendering and UI are installed on the finished world, followed by a Render hook that closes the
// frame. The GL level is kept in a static and reused, and its benchmark hands back the GL context
// it found.
constexpr glm::ivec2 kViewport{1280, 720};

// The position is local to the parent, and a null parent makes a root object. Every shape starts
// with 10 segments; a caller that needs more changes them on the returned object before the first
// frame.
GameObject& meshObject(World& world, const std::string& name, GameObject* parent, glm::vec3 at, MeshShape shape,
                       glm::vec3 size, Color color, const char* texture = "", bool isStatic = false) {
    GameObject& o = world.createObject(name, parent);
    o.transform().localPosition = at;
    auto& m = o.addComponent<MeshRenderer>();
    m.shape = shape;
    m.size = size;
    m.baseColor = color;
    m.texture = texture;
    m.isStatic = isStatic;
    m.segments = 10;
    return o;
}

// The path names a child of the animated object. The angle runs from degrees to its negative at
// half a second and back, and since the last key equals the first, the loop closes without a jump.
AnimationTrack swing(const std::string& path, float degrees) {
    return {path, AnimatedProperty::Rotation, {{0.0f, {degrees, 0, 0}}, {0.5f, {-degrees, 0, 0}}, {1.0f, {degrees, 0, 0}}}};
}

// A soldier of boxes, capsules and spheres walking up and down a lane.
void figure(World& world, int index) {
    // Figures stand 3 units apart in three staggered rows: index 7 starts at x = -9 and z = 8.
    const glm::vec3 start{-30.0f + index * 3.0f, 0.0f, 6.0f + (index % 3) * 2.0f};
    // Lane and soldier are separate objects because two clips move them: the patrol moves the
    // lane, while the walk turns limbs under the soldier.
    GameObject& lane = world.createObject("Lane " + std::to_string(index));
    lane.transform().localPosition = start;
    GameObject& body = world.createObject("Soldier", &lane);
    const Color camo{0.7f, 0.76f, 0.6f, 1}, skin{0.85f, 0.64f, 0.5f, 1}, olive{0.33f, 0.38f, 0.22f, 1};
    meshObject(world, "Torso", &body, {0, 1.22f, 0}, MeshShape::Box, {0.5f, 0.62f, 0.28f}, camo, "camouflage");
    meshObject(world, "Vest", &body, {0, 1.26f, 0.02f}, MeshShape::Box, {0.54f, 0.42f, 0.34f}, olive);
    meshObject(world, "Head", &body, {0, 1.68f, 0}, MeshShape::Sphere, glm::vec3(0.26f), skin);
    meshObject(world, "Helmet", &body, {0, 1.74f, 0}, MeshShape::Sphere, glm::vec3(0.32f), olive, "camouflage");
    for (const char* side : {"Left", "Right"}) {
        const float x = side[0] == 'L' ? -1.0f : 1.0f;
        // The arm is an empty object at shoulder height with its meshes hung below, so rotating it
        // swings the sleeve and hand about the shoulder. The leg does the same from the hip at
        // 0.9: its boot is centred at 0.06 and is 0.12 high, which puts the sole at 0.
        GameObject& arm = world.createObject(std::string(side) + " Arm", &body);
        arm.transform().localPosition = {0.33f * x, 1.5f, 0};
        meshObject(world, "Sleeve", &arm, {0, -0.28f, 0}, MeshShape::Capsule, {0.15f, 0.62f, 0.15f}, camo, "camouflage");
        meshObject(world, "Hand", &arm, {0, -0.6f, 0}, MeshShape::Sphere, glm::vec3(0.12f), skin);
        GameObject& leg = world.createObject(std::string(side) + " Leg", &body);
        leg.transform().localPosition = {0.13f * x, 0.9f, 0};
        meshObject(world, "Trouser", &leg, {0, -0.42f, 0}, MeshShape::Capsule, {0.19f, 0.86f, 0.19f}, camo, "camouflage");
        meshObject(world, "Boot", &leg, {0, -0.84f, 0.05f}, MeshShape::Box, {0.17f, 0.12f, 0.3f}, {0.18f, 0.16f, 0.14f, 1});
    }
    auto& walk = body.addComponent<Animator>();
    // The track paths must match the limb names built in the loop above, or the clip has nothing
    // to move. Arm and leg on one side have opposite signs.
    walk.clips.push_back({"Walk", 1.0f, true, {swing("Left Arm", 32), swing("Right Arm", -32), swing("Left Leg", -28),
                                               swing("Right Leg", 28)}, {}});
    walk.Play("Walk");
    auto& patrol = lane.addComponent<Animator>();
    // The empty path addresses the lane itself. The keys replace its position and are not added to
    // it, so they include start; without it the lanes would gather at the origin. Eight units out
    // in 4 seconds and back is 2 units a second.
    patrol.clips.push_back({"Patrol", 8.0f, true,
                            {{"", AnimatedProperty::Position, {{0, start}, {4, start + glm::vec3(0, 0, 8)}, {8, start}}}},
                            {}});
    patrol.Play("Patrol");
}

// The rectangle is placed before the object is returned, so callers add images, buttons or text to
// something already laid out.
GameObject& widget(World& world, GameObject& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    GameObject& o = world.createObject("Widget", &parent);
    o.addComponent<ui::RectTransform>().place(anchor, at, size);
    return o;
}

// The box is 360 by 60 whatever the string or parent, so a label may be wider than its slot. The
// component is returned for further styling, such as bold.
ui::Text& text(World& world, GameObject& parent, glm::vec2 anchor, glm::vec2 at, const std::string& s, float size) {
    auto& t = widget(world, parent, anchor, at, {360, 60}).addComponent<ui::Text>();
    t.text = s;
    t.fontSize = size;
    return t;
}

// A level HUD of 50 widgets: top bar with wallet and timer, ammo and health,
// a crosshair, fire and weapon buttons, a zoom slider and a mission panel.
void hud(World& world) {
    GameObject& canvas = world.createObject("HUD");
    canvas.addComponent<ui::RectTransform>();
    canvas.addComponent<ui::Canvas>();
    // Anchors are fractions of the parent with y pointing up. Anchored at the top centre and moved
    // down by 50, half its height, the bar sits flush with the top edge.
    GameObject& bar = widget(world, canvas, {0.5f, 1}, {0, -50}, {1920, 100});
    bar.addComponent<ui::Image>().sprite = "panelDark";
    for (int i = 0; i < 4; ++i) {
        widget(world, bar, {0, 0.5f}, {80.0f + i * 300, 0}, {64, 64}).addComponent<ui::Image>().sprite = i % 2 ? "medal" : "cash";
        text(world, bar, {0, 0.5f}, {250.0f + i * 300, 0}, std::to_string(1250 * (i + 1)), 36);
    }
    text(world, bar, {1, 0.5f}, {-200, 0}, "03:27", 44).bold = true;
    for (int i = 0; i < 6; ++i) {
        // Slots run leftwards from the bottom right corner. They are 130 wide at a pitch of 150,
        // which leaves gaps of 20; the sixth is at -850.
        GameObject& slot = widget(world, canvas, {1, 0}, {-100.0f - i * 150, 120}, {130, 130});
        slot.addComponent<ui::Image>().sprite = "panel";
        slot.addComponent<ui::Button>();
        widget(world, slot, {0.5f, 0.5f}, {0, 8}, {100, 70}).addComponent<ui::Image>().sprite = i % 2 ? "rifle" : "pistol";
        text(world, slot, {0.5f, 0}, {0, 20}, std::to_string(30 - i * 4), 26);
    }
    GameObject& health = widget(world, canvas, {0, 0}, {260, 80}, {400, 32});
    health.addComponent<ui::Image>().sprite = "pill";
    // The fill has the same size and sprite as its backing and covers 0.7 of it, 280 of 400 units.
    // The label's 70 is separate text and must be changed along with it.
    auto& fill = widget(world, health, {0.5f, 0.5f}, {0, 0}, {400, 32}).addComponent<ui::Image>();
    fill.sprite = "pill";
    fill.color = {0.3f, 0.85f, 0.4f, 1};
    fill.fillMethod = ui::ImageFill::Horizontal;
    fill.fillAmount = 0.7f;
    text(world, canvas, {0, 0}, {240, 130}, "HEALTH 70", 28);
    widget(world, canvas, {0.5f, 0.5f}, {0, 0}, {96, 96}).addComponent<ui::Image>().sprite = "crosshair";
    GameObject& zoom = widget(world, canvas, {1, 0.5f}, {-80, 0}, {28, 420});
    zoom.addComponent<ui::Image>().sprite = "pill";
    GameObject& handle = widget(world, zoom, {0.5f, 0}, {0, 0}, {48, 48});
    handle.addComponent<ui::Image>().sprite = "circle";
    auto& slider = zoom.addComponent<ui::Slider>();
    slider.direction = ui::SliderDirection::BottomToTop;
    // The handle is a child of the slider's own object, so the two are removed together and this
    // pointer does not outlast its target.
    slider.handleRect = &handle;
    slider.value = 0.35f;
    GameObject& panel = widget(world, canvas, {0, 1}, {260, -260}, {440, 260});
    panel.addComponent<ui::Image>().sprite = "panelDark";
    for (int i = 0; i < 5; ++i) text(world, panel, {0.5f, 1}, {0, -40.0f - i * 44}, "Objective " + std::to_string(i + 1), 28);
    for (int i = 0; i < 3; ++i) {
        GameObject& b = widget(world, canvas, {0.5f, 0}, {-300.0f + i * 300, 70}, {240, 90});
        b.addComponent<ui::Image>().sprite = "buttonGreen";
        b.addComponent<ui::Button>();
        text(world, b, {0.5f, 0.5f}, {0, 0}, i == 1 ? "FIRE" : "RELOAD", 34).bold = true;
    }
}

struct LevelFrame {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<World> world;
    // Stays null if the window or renderer could not be made; the benchmark tests this before it
    // touches the other members.
    SceneRenderer* scene = nullptr;
    std::string error;

    // Driver and thread settings come before the window, and the window before the renderer, as
    // each step relies on the one before. A failure returns early with the reason in error and no
    // world built.
    LevelFrame() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        DebugLog::instance().setEcho(false);
        fitRasteriserToCores();
        window = Window::create({"scene render bench", kViewport.x, kViewport.y, false, false, false}, error);
        if (!window) return;
        renderer = GlRenderer::create(error);
        if (!renderer) return;
        world = std::make_unique<World>();
        build(*world);
        scene = &installSceneRendering(*world, *renderer, [] { return kViewport; });
        UiSystem& ui = installUi(*world, renderer.get());
        ui.setScreenSize(kViewport);
        // Added after scene rendering and UI are installed, because the frame may be closed once
        // both have submitted their work. The raw pointer is good for as long as the world, which
        // is destroyed before the renderer.
        world->addPhaseHook(FramePhase::Render, [r = renderer.get()] { finishSceneFrame(*r); });
    }
    // UI textures are released and the world is destroyed while the renderer and its context still
    // exist; the members that remain then go in reverse order, renderer before window. Without a
    // world, set-up failed and there is nothing to release.
    ~LevelFrame() {
        if (!world) return;
        if (UiSystem* ui = UiSystem::find(*world)) ui->sprites().releaseTextures();
        world.reset();
    }

    // Static, so the headless benchmark can build the same level without creating a window.
    static void build(World& world) {
        GameObject& eye = world.createObject("Camera");
        eye.transform().localPosition = {0, 9, -26};
        eye.transform().localRotation = quatFromEulerDegrees({14, 0, 0});
        auto& camera = eye.addComponent<Camera>();
        camera.fieldOfView = 80.0f;
        // The farthest crates are about 165 units from the camera, so a far plane of 200 keeps the
        // whole grid in range.
        camera.farClipPlane = 200.0f;
        GameObject& sun = world.createObject("Sun");
        sun.transform().localRotation = quatFromEulerDegrees({40, 30, 0});
        sun.addComponent<Light>();
        // The ground raises its segments from the helper's 10 to 64 here, before the first frame
        // bakes the static meshes.
        meshObject(world, "Ground", nullptr, {0, 0, 40}, MeshShape::Terrain, {300, 16, 300}, Color::white(), "grass", true)
            .getComponent<MeshRenderer>()->segments = 64;
        const char* surfaces[] = {"concrete", "metal", "wood", ""};
        // Fifty columns and forty rows, 3 units apart. Crate 123 is in column 23 and row 2, so x =
        // -6 and z = 10, with a height of 1. Four surfaces and five tints repeat at different
        // periods, which gives 20 combinations.
        for (int i = 0; i < 2000; ++i) {
            const float x = static_cast<float>(i % 50) * 3.0f - 75.0f;
            const float z = static_cast<float>(i / 50) * 3.0f + 4.0f;
            const float height = 1.0f + static_cast<float>((i * 7) % 3);
            meshObject(world, "Crate", nullptr, {x, height * 0.5f, z}, MeshShape::Box, {1.4f, height, 1.4f},
                       {0.75f + 0.05f * (i % 5), 0.75f, 0.7f, 1}, surfaces[i % 4], true);
        }
        for (int i = 0; i < 20; ++i) figure(world, i);
        GameObject& fire = world.createObject("Fire");
        fire.transform().localPosition = {4, 1, 2};
        fire.transform().localRotation = quatFromEulerDegrees({-90, 0, 0});
        auto& smoke = fire.addComponent<ParticleEmitter>();
        // At 20 particles a second living 4 seconds, about 80 are alive once the level has run for
        // 4 seconds; the five warm-up frames do not reach that, so early timed frames carry fewer.
        smoke.rate = 20;
        smoke.lifetime = 4;
        smoke.size = 0.6f;
        smoke.endSize = 2.5f;
        hud(world);
    }
};

void BM_SceneLevelFrame720p(benchmark::State& state) {
    // Read before the static level is built, because creating its window and renderer changes the
    // current context.
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    // The benchmark library may call this function several times while it settles on an iteration
    // count; the static keeps the level from being rebuilt on each call.
    static LevelFrame level;
    if (!level.scene) {
        state.SkipWithError(("no GL: " + level.error).c_str());
        return;
    }
    // Needed on later calls too, since the end of this function may have made another context
    // current.
    level.window->makeCurrent();
    // The first frames bake the statics and upload meshes, textures and glyphs.
    for (int i = 0; i < 5; ++i) level.world->frame(1.0f / 60.0f);
    // Waits for the GL work queued by the warm-up, which would otherwise be charged to the first
    // timed frame.
    glFinish();
    std::vector<double> frameMs;
    for (auto _ : state) {
        // Timed by hand so that each frame's duration can also be kept for the median. The clock
        // stops after glFinish, so drawing is included, and SetIterationTime expects seconds.
        const auto start = std::chrono::steady_clock::now();
        level.world->frame(1.0f / 60.0f);
        glFinish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frameMs.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(frameMs.begin(), frameMs.end());
    const FrameStats stats = level.renderer->frameStats();
    const SceneRenderCounts& counts = level.scene->lastCounts();
    // With an even number of frames this takes the upper of the two middle values: of 4 sorted
    // frames, the third. An empty list reports 0.
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["mesh_batches"] = stats.instanceBatches;
    state.counters["static_batches"] = counts.staticBatches;
    state.counters["static_meshes"] = counts.staticMeshes;
    state.counters["dynamic_meshes"] = counts.dynamicMeshes;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["ui_quads"] = stats.uiQuads;
    // Gives back the context found on entry, so other GL benchmarks in the process go on drawing
    // to their own. If none was current, the level's context stays.
    if (previousContext) SDL_GL_MakeCurrent(previousWindow, previousContext);
}
// UseManualTime makes the library use the times set in the loop instead of its own clock.
BENCHMARK(BM_SceneLevelFrame720p)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The same level's frame on the null renderer: what the engine side costs
// (animation, UI layout, static checks, submission) without any GL.
void BM_SceneLevelFrameHeadless(benchmark::State& state) {
    DebugLog::instance().setEcho(false);
    // Declared before the world so that it outlives it: the world's hook below holds a reference
    // to this renderer.
    NullRenderer renderer;
    World world;
    LevelFrame::build(world);
    SceneRenderer& scene = installSceneRendering(world, renderer, [] { return kViewport; });
    installUi(world, &renderer).setScreenSize(kViewport);
    world.addPhaseHook(FramePhase::Render, [&renderer] { finishSceneFrame(renderer); });
    // The same five warm-up frames as the GL run, so both start timing at the same point in the
    // animation.
    for (int i = 0; i < 5; ++i) world.frame(1.0f / 60.0f);
    for (auto _ : state) world.frame(1.0f / 60.0f);
    state.counters["static_meshes"] = scene.lastCounts().staticMeshes;
    state.counters["dynamic_meshes"] = scene.lastCounts().dynamicMeshes;
}
BENCHMARK(BM_SceneLevelFrameHeadless)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rl::bench
