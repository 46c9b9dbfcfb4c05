#pragma once
// Frames that are only interface (the menu, the loading panel) and come out
// the same as the one before are not drawn again layer by layer: the second
// such frame is drawn into a framebuffer of its own and copied to the window,
// and while nothing changes later frames draw nothing at all: the window
// still shows that picture, so it is not swapped either (a swapped back
// buffer holds no defined picture). Only when the window says it lost its
// picture is the kept one copied again. A software rasteriser pays
// milliseconds for every full-screen layer (backdrop, shade, panels), and a
// full-window copy on one core costs several. A frame with a world, sky or
// particles, a changed interface, or a texture uploaded or released since the
// last frame is drawn as before.
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/SpriteBatch.h"

namespace rl {

class UiFrameCache {
public:
    UiFrameCache() = default;
    ~UiFrameCache();
    UiFrameCache(const UiFrameCache&) = delete;
    UiFrameCache& operator=(const UiFrameCache&) = delete;

    enum class Plan {
        Draw,    // draw the frame as usual
        Capture, // draw it into the kept framebuffer (between beginCapture and endCapture), then present()
        Copy,    // present() the kept picture: nothing else to draw
        Shown,   // the window already shows the kept picture: draw nothing, and do not swap
    };
    // What to do with this frame. `texturesChanged`: an upload or release
    // since the last frame, so an equal batch may still look different.
    Plan plan(bool interfaceOnly, const SpriteBatch& ui, glm::ivec2 size, glm::vec3 clear, bool texturesChanged);

    // Binds the kept framebuffer at `size`; false (and drawing goes on as
    // usual) when the driver cannot make one.
    bool beginCapture(glm::ivec2 size);
    void endCapture();
    // Copies the kept picture onto the window's framebuffer; the window shows
    // it from the swap that follows.
    void present();
    // The window's picture is gone (uncovered, restored): copy it again.
    void windowPictureLost() { shown_ = false; }
    // Binds the kept picture for reading, as the window shows it.
    void bindForReading() const;

private:
    void remember(const SpriteBatch& ui, glm::ivec2 size, glm::vec3 clear);
    bool sameAsLast(const SpriteBatch& ui, glm::ivec2 size, glm::vec3 clear) const;
    void release();

    std::vector<SpriteVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SpriteRun> runs_;
    glm::ivec2 size_{0};
    glm::vec3 clear_{0.0f};
    bool remembered_ = false;
    bool held_ = false;  // the framebuffer holds the remembered frame
    bool shown_ = false; // and the window shows it
    bool failed_ = false;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    glm::ivec2 bufferSize_{0};
};

} // namespace rl
