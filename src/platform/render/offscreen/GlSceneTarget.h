#pragma once
// The world's picture when particles are to be softened: the world draws into
// a colour buffer and a depth texture of the window's size instead of the
// window, the particles then read that depth (their own framebuffer shares the
// colour buffer but not the depth, so the texture is never read and written at
// once) and the picture is copied to the window before the interface. Needs a
// current GL context for its whole life.
#include <memory>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

namespace rl {

class GlSceneTarget {
public:
    // Null when the driver cannot render into a depth texture of that size.
    static std::unique_ptr<GlSceneTarget> create(glm::ivec2 size);
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    glm::ivec2 size() const { return size_; }
    // The world's framebuffer: colour and depth.
    void bindWorld() const;
    // The particles' framebuffer: the same colour, no depth attached.
    void bindParticles() const;
    GLuint depthTexture() const { return depth_; }
    // Copies the colour onto the window's framebuffer and leaves that bound.
    void present() const;

private:
    GlSceneTarget() = default;
    glm::ivec2 size_{0};
    GLuint color_ = 0; // renderbuffer
    GLuint depth_ = 0; // texture
    GLuint world_ = 0;
    GLuint particles_ = 0;
};

} // namespace rl
