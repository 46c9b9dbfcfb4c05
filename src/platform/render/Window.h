#pragma once
// The SDL window with its OpenGL ES 3.0 context. Event pumping belongs to the
// input layer, which reads events through sdlWindow().
#include <atomic>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/FramePacing.h"

struct SDL_Window;

namespace rl {

struct WindowConfig {
    std::string title = "Ridgeline";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
};

class Window {
public:
    // Null and a message (suggesting --headless) when SDL video or a GLES 3.0
    // context is not available. Honours SDL_VIDEODRIVER, e.g. "offscreen".
    static std::unique_ptr<Window> create(const WindowConfig& config, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    // Pixels of the GL framebuffer, never smaller than 1x1 (minimised windows report 0).
    glm::ivec2 drawableSize() const;
    bool isMinimized() const;
    void makeCurrent() const;
    // Shows the frame; on the desktop returns once the frame before it has been drawn.
    void swapBuffers();
    // Returns once everything swapped so far has been drawn.
    void waitUntilDrawn();
    bool vsyncActive() const { return vsyncActive_; }
    // True once after the window system lost what the window showed
    // (uncovered, restored, shown again), so it must be drawn again.
    bool takePictureLost() { return pictureLost_.exchange(false); }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
    bool vsyncActive_ = false;
    std::atomic<bool> pictureLost_{false}; // set from SDL's event watch
    std::unique_ptr<FramePacing> pacing_ = std::make_unique<FramePacing>();
};

} // namespace rl
