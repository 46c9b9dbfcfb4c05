#pragma once
// What the player sees: the window, the renderer and the frame's draw order.
//
// Render phase order: [3D scene: beginFrame + meshes] -> [UI] -> [ads] ->
// [console overlay] -> [endFrame, screenshots, swap]. Headless runs use a
// renderer that draws nothing, so every layer's code path still runs.
//
// While a full-screen ad holds the game, the world runs no frame and so no
// Render phase: the first presentStill() draws the unchanged game once more
// and keeps that picture; every held frame after it shows the kept picture
// with the ad over it, so the ad's countdown moves without paying for the
// game's frame. The next world frame lets the picture go.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/still/StillPicture.h"

namespace rl {
class World;
}

namespace rl::app {

struct PresentationConfig {
    bool headless = false;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool vsync = true;
};

class Presentation {
public:
    // Null with a message when a window or GL context cannot be had.
    static std::unique_ptr<Presentation> create(const PresentationConfig& config, std::string& error);
    ~Presentation();

    // Hooks the layers into the world's Render phase, in the order above.
    void install(World& world, std::function<void(Renderer&)> ads, std::function<void(Renderer&)> overlay);
    // A frame without advancing the world (see above).
    void presentStill();
    // Returns once the frames shown so far are drawn (a launcher timing the first frame).
    void waitUntilShown();
    Renderer& renderer() { return *renderer_; }
    Window* window() { return window_.get(); }
    bool headless() const { return !window_; }
    glm::ivec2 viewportSize() const;

    // Writes the last presented frame; false with a reason when nothing renders.
    bool screenshot(const std::string& file, std::string& error);

private:
    Presentation() = default;
    void drawOverlays();
    void endFrame();

    World* world_ = nullptr;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::function<void(Renderer&)> ads_;
    std::function<void(Renderer&)> overlay_;
    std::string pendingScreenshot_;
    bool screenshotWritten_ = false;
    bool hasFrame_ = false;
    bool capturingStill_ = false;
    StillPicture still_;
    Image lastFrame_;
};

} // namespace rl::app
