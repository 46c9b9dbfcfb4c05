#include "Presentation.h"

#include <SDL.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/UiSystem.h"

namespace rl::app {

std::unique_ptr<Presentation> Presentation::create(const PresentationConfig& config, std::string& error) {
    std::unique_ptr<Presentation> p(new Presentation());
    if (config.headless) {
        p->renderer_ = std::make_unique<NullRenderer>();
        return p;
    }
    if (!ui::FontSet::standard().regular()) {
        error = "cannot load the DejaVu Sans font (install fonts-dejavu-core, or set RIDGELINE_FONT_DIR)";
        return nullptr;
    }
    WindowConfig wc;
    wc.width = config.width;
    wc.height = config.height;
    wc.fullscreen = config.fullscreen;
    wc.vsync = config.vsync;
    p->window_ = Window::create(wc, error);
    if (!p->window_) return nullptr;
    std::unique_ptr<GlRenderer> gl = GlRenderer::create(error);
    if (!gl) {
        error = "no OpenGL ES 3.0 renderer: " + error + " (try --headless)";
        return nullptr;
    }
    p->renderer_ = std::move(gl);
    return p;
}

Presentation::~Presentation() {
    // Textures go while the context that owns them is still current.
    if (renderer_) still_.release(*renderer_);
    renderer_.reset();
    window_.reset();
}

glm::ivec2 Presentation::viewportSize() const {
    return window_ ? window_->drawableSize() : glm::ivec2(1920, 1080);
}

void Presentation::install(World& world, std::function<void(Renderer&)> ads, std::function<void(Renderer&)> overlay) {
    world_ = &world;
    ads_ = std::move(ads);
    overlay_ = std::move(overlay);
    installSceneRendering(world, *renderer_, [this] { return viewportSize(); });
    UiSystem& ui = installUi(world, renderer_.get());
    world.addPhaseHook(FramePhase::Events, [this, &ui] { ui.setScreenSize(viewportSize()); });
    world.addPhaseHook(FramePhase::Render, [this] {
        if (capturingStill_) {
            // The game's layers are drawn: keep them, then start again from the kept picture.
            finishSceneFrame(*renderer_);
            still_.capture(*renderer_);
            still_.beginFrame(*renderer_, viewportSize());
        } else {
            still_.release(*renderer_); // the game draws itself again
        }
        drawOverlays();
    });
}

void Presentation::drawOverlays() {
    if (ads_) ads_(*renderer_);
    if (overlay_) overlay_(*renderer_);
    endFrame();
}

void Presentation::presentStill() {
    if (!world_) return;
    if (!still_.captured()) {
        capturingStill_ = true;
        world_->redraw();
        capturingStill_ = false;
        return;
    }
    still_.beginFrame(*renderer_, viewportSize());
    drawOverlays();
}

void Presentation::waitUntilShown() {
    if (window_) window_->waitUntilDrawn();
}

void Presentation::endFrame() {
    if (window_ && window_->takePictureLost()) renderer_->windowPictureLost();
    finishSceneFrame(*renderer_);
    hasFrame_ = true;
    if (window_) {
        // Keep the pixels of this frame for a screenshot asked for between frames.
        if (!pendingScreenshot_.empty()) {
            lastFrame_ = renderer_->readPixels();
            screenshotWritten_ = writePng(pendingScreenshot_, lastFrame_);
            pendingScreenshot_.clear();
        }
        // A frame that drew nothing leaves the window's picture as it is; the
        // frame pacer still holds the loop to its rate.
        if (!renderer_->frameAlreadyShown()) window_->swapBuffers();
    }
}

bool Presentation::screenshot(const std::string& file, std::string& error) {
    if (!window_) {
        error = "screenshots need rendering: run with a window or offscreen (SDL_VIDEODRIVER=offscreen)";
        return false;
    }
    if (!hasFrame_) {
        error = "no frame has been drawn yet";
        return false;
    }
    // The back buffer is gone after the swap, so draw the current state once more.
    pendingScreenshot_ = file;
    screenshotWritten_ = false;
    if (still_.captured()) {
        still_.beginFrame(*renderer_, viewportSize());
        drawOverlays();
    } else {
        world_->redraw();
    }
    if (!screenshotWritten_) error = "cannot write " + file;
    return screenshotWritten_;
}

} // namespace rl::app
