// Render server benchmarks: a full 3D + HUD frame at 1280x720 on the offscreen
// GL driver (llvmpipe here), and the CPU cost of submitting a busy UI.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "RasteriserThreads.h"
#include "platform/render/Font.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/TextureGenerator.h"
#include "platform/render/Window.h"

namespace rl {
namespace {

// Draws a synthetic firing range with a HUD through the GL renderer, and separately fills a
// SpriteBatch with no renderer at all. The window, renderer and font are made once, on first use,
// and shared from then on. RangeScene uploads its meshes and textures in its constructor, ahead of
// the timed loop; submit then derives the whole picture from a frame number. Both range benchmarks
// go through renderRange and differ in how the 2,000 boxes reach the renderer. A missing font or
// GL context skips a benchmark instead of crashing it.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Loads the font on the first call and keeps the outcome, failure included. The error text is
// dropped, so callers must test for null before using the result.
const Font* benchFont() {
    static const std::unique_ptr<Font> font = [] {
        std::string error;
        return Font::load(kFontPath, error);
    }();
    return font.get();
}

// Members are destroyed in reverse order, so the renderer goes while the window it draws to still
// exists.
struct GlSetup {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::string error;
};

// The video driver and the rasteriser's threads are settled before the window is created, because
// they are read when SDL and the GL driver start. If either step fails, renderer stays null and
// error says why.
GlSetup& glSetup() {
    static GlSetup setup = [] {
        GlSetup s;
        // The last argument, 0, keeps a value already set in the environment, so another driver
        // can be chosen from the shell.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        bench::fitRasteriserToCores();
        s.window = Window::create({"render bench", 1280, 720, false, false, false}, s.error);
        if (s.window) s.renderer = GlRenderer::create(s.error);
        return s;
    }();
    return setup;
}

TextureId upload(Renderer& r, const Image& img, bool repeat) {
    return r.createTexture(img.width, img.height, img.rgba.data(), repeat, repeat);
}

// A firing range: terrain, 2,000 crates and walls in four materials, twenty
// walking box figures, dust particles and a HUD. Static boxes are either drawn
// one by one (the instancing path) or, as a level loader would, merged per
// material into a few chunks of static geometry.
struct RangeScene {
    RangeScene(Renderer& r, bool mergeStatics) {
        HeightField field{65, 65, 4.0f, {}};
        // Heights are stored row by row. The product of sine and cosine lies between -1 and 1, so
        // the ground stays between -3 and 0 and does not rise above the base of the crates.
        for (int z = 0; z < field.rows; ++z)
            for (int x = 0; x < field.columns; ++x)
                field.heights.push_back(1.5f * std::sin(x * 0.21f) * std::cos(z * 0.17f) - 1.5f);
        ground = r.createMesh(MeshBuilder::terrain(field));
        // The merge parts below hold a pointer to this data, so it must stay alive until
        // MeshBuilder::merge has run.
        const MeshData boxData = MeshBuilder::box({1, 1, 1});
        box = r.createMesh(boxData);
        grass = upload(r, TextureGenerator::grass(256), true);
        // The fourth slot has no texture; the boxes that use it, where i % 4 is 3, get a greenish
        // tint below instead.
        const TextureId surfaces[] = {upload(r, TextureGenerator::concrete(128), true),
                                      upload(r, TextureGenerator::metal(128), true),
                                      upload(r, TextureGenerator::wood(128), true), TextureId{}};
        constexpr int kChunks = 4;
        std::vector<MeshPart> parts[4][kChunks];
        for (int i = 0; i < 2000; ++i) {
            // Fifty columns and forty rows, 4 units apart. Box 123 is in column 23 and row 2, so x
            // = -8 and z = 12; its height is 1 + 861 % 3 = 1, and it is centred at y = 0.5.
            const float x = static_cast<float>(i % 50) * 4.0f - 100.0f;
            const float z = -static_cast<float>(i / 50) * 4.0f + 20.0f;
            const float height = 1.0f + static_cast<float>((i * 7) % 3);
            const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1), {x, height * 0.5f, z}), {1.5f, height, 1.5f});
            const glm::vec4 color = i % 4 == 3 ? glm::vec4(0.55f, 0.6f, 0.45f, 1) : glm::vec4(1.0f);
            if (mergeStatics) {
                // Rows 0 to 9 go to chunk 0 and rows 30 to 39 to chunk 3; row 27 gives 27 * 4 / 40
                // = 2. That makes 16 meshes of 125 boxes, each chunk covering one band of depth.
                parts[i % 4][(i / 50) * kChunks / 40].push_back({&boxData, world, color});
            } else {
                statics.push_back({box, world, {color, surfaces[i % 4], true, false, {1, 1}}});
            }
        }
        if (mergeStatics) {
            // Placement and tint were handed to merge with each part, so the merged meshes are
            // drawn with an identity matrix and white; repeating them here would apply them twice.
            for (int m = 0; m < 4; ++m)
                for (int c = 0; c < kChunks; ++c)
                    statics.push_back({r.createMesh(MeshBuilder::merge(parts[m][c])), glm::mat4(1),
                                       {glm::vec4(1), surfaces[m], true, false, {1, 1}}});
        }
        panel = upload(r, TextureGenerator::roundedPanel(64, 14, {0.08f, 0.1f, 0.14f, 0.8f}, {1, 1, 1, 0.3f}, 2), false);
        icon = upload(r, TextureGenerator::icon(Icon::Cash, 64), false);
        crosshair = upload(r, TextureGenerator::crosshair(64), false);
    }

    // The frame number is the one thing that varies between calls, so the same number submits the
    // same scene on both static paths.
    void submit(Renderer& r, int frame) const {
        FrameSettings s;
        s.viewportSize = {1280, 720};
        s.view = glm::lookAt(glm::vec3(0, 12, 40), glm::vec3(0, 0, -40), glm::vec3(0, 1, 0));
        s.projection = perspectiveProjection(60.0f, 1280.0f / 720.0f, 0.1f, 400.0f);
        s.fog = {FogMode::Linear, s.sky.horizon, 60.0f, 300.0f, 0.0f};
        r.beginFrame(s);
        r.drawMesh(ground, {glm::vec4(1), grass, true, false, {32, 32}}, glm::mat4(1));
        for (const Static& st : statics) r.drawMesh(st.mesh, st.material, st.world);

        const float t = static_cast<float>(frame) / 60.0f;
        const Material uniform{{0.35f, 0.4f, 0.3f, 1}, {}, true, false, {1, 1}};
        for (int f = 0; f < 20; ++f) {
            const glm::vec3 at{static_cast<float>(f) * 5.0f - 50.0f + std::sin(t + f) * 2.0f, 0.0f, -10.0f - f * 2.0f};
            const glm::mat4 body = glm::rotate(glm::translate(glm::mat4(1), at), t + f, glm::vec3(0, 1, 0));
            const float swing = std::sin(t * 6.0f + f) * 0.6f;
            // Offset is the joint: the box turns about x there and hangs 0.4 of its height below,
            // so limbs swing from near their top end. A leg 0.9 high with its joint at 0.9 has its
            // centre at 0.54 and reaches down to 0.09. The scale comes last, so it stretches the
            // unit box without distorting the rotation.
            auto part = [&](glm::vec3 offset, glm::vec3 size, float angle) {
                glm::mat4 m = glm::translate(body, offset);
                m = glm::rotate(m, angle, glm::vec3(1, 0, 0));
                r.drawMesh(box, uniform, glm::scale(glm::translate(m, {0, -size.y * 0.4f, 0}), size));
            };
            part({0, 1.35f, 0}, {0.5f, 0.7f, 0.3f}, 0.0f);     // torso
            part({0, 1.95f, 0}, {0.25f, 0.25f, 0.25f}, 0.0f);  // head
            // An arm and the leg on the same side get opposite signs, as in a natural walk.
            part({-0.35f, 1.6f, 0}, {0.15f, 0.6f, 0.15f}, swing);
            part({0.35f, 1.6f, 0}, {0.15f, 0.6f, 0.15f}, -swing);
            part({-0.13f, 0.9f, 0}, {0.18f, 0.9f, 0.18f}, -swing);
            part({0.13f, 0.9f, 0}, {0.18f, 0.9f, 0.18f}, swing);
        }
        for (int p = 0; p < 30; ++p) {
            r.drawParticle({{std::sin(p * 1.7f) * 8.0f, 0.5f + (p % 5) * 0.3f, 10.0f - p * 0.5f}, 0.6f,
                            {0.8f, 0.7f, 0.55f, 0.35f}, ParticleBlend::Alpha, {}});
        }
        submitHud(r, frame);
        r.endFrame();
    }

    // Uses the font without a null check; renderRange has already refused to run without one.
    void submitHud(Renderer& r, int frame) const {
        const Font& font = *benchFont();
        const Rect full{0, 0, 1, 1};
        for (int i = 0; i < 44; ++i) {
            r.drawQuad({20.0f + (i % 11) * 60.0f, 20.0f + (i / 11) * 40.0f, 52, 32}, full, panel, glm::vec4(1));
        }
        r.drawQuad({620, 340, 40, 40}, full, crosshair, glm::vec4(1));
        r.drawQuad({1180, 20, 64, 64}, full, icon, glm::vec4(1));
        // The fill grows from 0 to 59/60 over sixty frames and starts again, so this image's shape
        // changes from frame to frame.
        r.drawImage({1180, 100, 64, 64}, full, {}, {1, 1, 1, 0.7f}, FillMethod::Radial360, (frame % 60) / 60.0f);
        r.drawImage({20, 660, 300, 24}, full, {}, {0.8f, 0.2f, 0.2f, 0.9f}, FillMethod::Horizontal, 0.72f);
        r.drawQuad({20, 600, 400, 50}, full, panel, glm::vec4(1));
        r.drawQuad({900, 600, 360, 100}, full, panel, glm::vec4(1));
        r.drawText(font, "$ 12,450", {1180, 180}, 24, {1, 0.9f, 0.4f, 1}, {64, 0, TextAlign::Right, {}, false});
        r.drawText(font, "Target: the convoy leader", {30, 608}, 22, glm::vec4(1), {});
        r.drawText(font, "Ammo 5 / 25", {910, 610}, 28, glm::vec4(1), {});
        r.drawText(font, "Wind 3 m/s \xE2\x86\x92  Distance 412 m", {910, 650}, 18, glm::vec4(0.9f), {});
        r.drawText(font, "Hold Shift to steady your aim.", {640, 420}, 20, glm::vec4(1),
                   {0, 0, TextAlign::Center, {}, false});
    }

    struct Static {
        MeshId mesh;
        glm::mat4 world;
        Material material;
    };
    MeshId ground, box;
    TextureId grass, panel, icon, crosshair;
    std::vector<Static> statics;
};

void renderRange(benchmark::State& state, bool mergeStatics) {
    GlSetup& gl = glSetup();
    if (!gl.renderer || benchFont() == nullptr) {
        state.SkipWithError(("no GL context or font: " + gl.error).c_str());
        return;
    }
    const RangeScene scene(*gl.renderer, mergeStatics);
    int frame = 0;
    for (auto _ : state) {
        scene.submit(*gl.renderer, frame++);
        glFinish(); // count the GPU's work, not just the submission
    }
    const FrameStats stats = gl.renderer->frameStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["culled"] = stats.meshesCulled;
}

// 2,000 static boxes merged per material, as levels load them.
void BM_RenderRangeFrame720p(benchmark::State& state) { renderRange(state, true); }
// Five repetitions are summarised as aggregates, which shows the spread between runs.
BENCHMARK(BM_RenderRangeFrame720p)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same boxes submitted one by one and drawn instanced.
void BM_RenderRangeFrame720pInstanced(benchmark::State& state) { renderRange(state, false); }
BENCHMARK(BM_RenderRangeFrame720pInstanced)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The UI toolkit's worst screens hold a few hundred widgets: panel, icon, label,
// and every tenth a progress bar. This is the renderer-side CPU cost per frame.
void BM_UiSubmit300Widgets(benchmark::State& state) {
    const Font* font = benchFont();
    if (font == nullptr) {
        state.SkipWithError("font missing");
        return;
    }
    SpriteBatch batch;
    const Rect full{0, 0, 1, 1};
    // Bare ids with no textures behind them: nothing is drawn here, and the batch just needs to
    // tell the two apart.
    const TextureId sheet{1}, atlas{2};
    const TextBox label{160, 32, TextAlign::Center, TextVerticalAlign::Middle, false};
    for (auto _ : state) {
        // Emptied for each pass, so the quads counter below stands for one screen and not for a
        // running total.
        batch.clear();
        for (int i = 0; i < 300; ++i) {
            // Ten columns and thirty rows: widget 25 is in column 5 and row 2, at x = 950 and y =
            // 72.
            const float x = static_cast<float>(i % 10) * 190.0f, y = static_cast<float>(i / 10) * 36.0f;
            batch.addQuad({x, y, 180, 32}, full, sheet, glm::vec4(1));
            batch.addQuad({x + 4, y + 4, 24, 24}, {0.5f, 0, 0.25f, 0.25f}, sheet, glm::vec4(1));
            batch.addText(*font, atlas, "Upgrade scope", {x + 20, y}, 18, glm::vec4(1), label);
            if (i % 10 == 0) batch.addFilledImage({x, y + 28, 180, 4}, full, sheet, glm::vec4(1), FillMethod::Horizontal, 0.5f);
        }
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    state.counters["quads"] = batch.quadCount();
}
BENCHMARK(BM_UiSubmit300Widgets)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rl
