/*
 * Opens an SDL window with an OpenGL ES context, shows frames in it and closes it again. create
 * builds a Window step by step, and after any failed step the destructor releases what exists so
 * far. An SDL event watch sets pictureLost_, which takePictureLost reads and clears. swapBuffers
 * hands over to the frame pacing after each swap, so drawing and swapping need the context to be
 * current.
 */
#include "platform/render/Window.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <GLES3/gl3.h>

#include "platform/engine/Log.h"
#include "platform/render/DriverSetupScope.h"

namespace rl {
namespace {

constexpr const char* kHeadlessHint = " Run with --headless to play without a window.";

struct PictureWatch {
    // SDL calls a watch as an event is queued, possibly on another thread, hence the atomic flag.
    // It only observes: SDL ignores the return value, and the event still reaches the normal
    // queue.
    static int onEvent(void* userData, SDL_Event* e) {
        if (e->type != SDL_WINDOWEVENT) return 0;
        const Uint8 what = e->window.event;
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN ||
            what == SDL_WINDOWEVENT_SIZE_CHANGED) {
            static_cast<std::atomic<bool>*>(userData)->store(true);
        }
        return 0;
    }
};

} // namespace

std::unique_ptr<Window> Window::create(const WindowConfig& config, std::string& error) {
    // Named so that it lives until create returns; an unnamed temporary would end with this
    // statement.
    [[maybe_unused]] const DriverSetupScope driverSetup;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("Could not start SDL video: ") + SDL_GetError() + "." + kHeadlessHint;
        return nullptr;
    }
    // Made only once SDL video has started, because the destructor calls SDL_QuitSubSystem and the
    // two calls must balance. The later error paths write their message before returning, ahead of
    // that cleanup.
    std::unique_ptr<Window> window(new Window());

    // The attributes must be set before the window is created, since SDL picks the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Desktop fullscreen keeps the current display mode, so the configured width and height do not
    // set the resolution.
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(config.width, 1), std::max(config.height, 1), flags);
    if (window->window_ == nullptr) {
        error = std::string("Could not open a window: ") + SDL_GetError() + "." + kHeadlessHint;
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        error = std::string("Could not create an OpenGL ES 3.0 context: ") + SDL_GetError() + "." + kHeadlessHint;
        return nullptr;
    }
    // Adaptive vsync first, plain vsync if the driver lacks it; drivers that
    // refuse both (the offscreen one) simply run unsynchronised.
    if (config.vsync) {
        // SDL returns 0 on success, so the second call is made only if the adaptive interval was
        // refused.
        window->vsyncActive_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // The watch holds the address of a member, so the Window must not move and has to unregister
    // before it dies.
    SDL_AddEventWatch(&PictureWatch::onEvent, &window->pictureLost_);
    const glm::ivec2 size = window->drawableSize();
    logLine("render: window " + std::to_string(size.x) + "x" + std::to_string(size.y) + " with " +
            SDL_GetCurrentVideoDriver());
    return window;
}

Window::~Window() {
    // Does nothing if create failed before the watch was added.
    SDL_DelEventWatch(&PictureWatch::onEvent, &pictureLost_);
    // Members are destroyed only after this body has run, when the context would already be gone.
    pacing_.reset(); // its fence belongs to the context
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // The floor of 1 lets callers divide by the height for an aspect ratio.
    return {std::max(w, 1), std::max(h, 1)};
}

bool Window::isMinimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::makeCurrent() const { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void Window::swapBuffers() {
    SDL_GL_SwapWindow(window_);
    // Comes after the swap so that the new fence covers this frame's commands; on the desktop it
    // first waits for the fence of the frame before.
    pacing_->afterSwap();
}

// Blocks the calling thread until the GL commands issued so far have completed.
void Window::waitUntilDrawn() { glFinish(); }

} // namespace rl
