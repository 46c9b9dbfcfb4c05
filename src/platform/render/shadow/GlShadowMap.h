#pragma once
// The sun's shadow map on the GPU: a depth texture with depth comparison and
// linear filtering (each lookup is a 2x2 comparison, softened further by the
// world shader's taps) and the framebuffer that renders into it. Needs a
// current GL context for its whole life.
#include <memory>

#include <GLES3/gl3.h>

namespace rl {

class GlShadowMap {
public:
    // Null when the driver cannot render into a depth texture of that size.
    static std::unique_ptr<GlShadowMap> create(int size);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Binds the framebuffer, sets the viewport and clears the depth.
    void beginPass() const;
    int size() const { return size_; }
    GLuint texture() const { return texture_; }

private:
    GlShadowMap(int size, GLuint texture, GLuint framebuffer) : size_(size), texture_(texture), framebuffer_(framebuffer) {}
    int size_;
    GLuint texture_;
    GLuint framebuffer_;
};

} // namespace rl
