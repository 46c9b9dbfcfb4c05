/*
 * Owns an offscreen colour buffer and depth texture with two framebuffers over them. A frame goes
 * through bindWorld, then bindParticles, then present, which copies the colour to the window. The
 * storage is fixed at creation, so another window size needs a new target.
 */
#include "platform/render/offscreen/GlSceneTarget.h"

namespace rl {
namespace {

// Tests whichever framebuffer is bound, so it must be called before the next one is bound.
bool complete() { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

} // namespace

std::unique_ptr<GlSceneTarget> GlSceneTarget::create(glm::ivec2 size) {
    std::unique_ptr<GlSceneTarget> target(new GlSceneTarget());
    target->size_ = size;
    glGenRenderbuffers(1, &target->color_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->color_);
    // The colour is only drawn to and copied, never sampled, so a renderbuffer is enough.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    // Read with texelFetch: nearest, no comparison (a depth texture is not filterable).
    glGenTextures(1, &target->depth_);
    glBindTexture(GL_TEXTURE_2D, target->depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size.x, size.y);
    // The default minifying filter is a linear one, which would leave a depth texture incomplete
    // and its reads meaningless.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &target->world_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->world_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->color_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target->depth_, 0);
    bool ok = complete();

    glGenFramebuffers(1, &target->particles_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->particles_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->color_);
    ok = ok && complete();
    // Runs on failure too, so the window's framebuffer is bound whether or not a target is
    // returned.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) return nullptr; // the destructor releases what was made
    return target;
}

GlSceneTarget::~GlSceneTarget() {
    // Framebuffers go first, so nothing still refers to the attachments when they are deleted. GL
    // ignores names that are 0.
    glDeleteFramebuffers(1, &particles_);
    glDeleteFramebuffers(1, &world_);
    glDeleteTextures(1, &depth_);
    glDeleteRenderbuffers(1, &color_);
}

void GlSceneTarget::bindWorld() const { glBindFramebuffer(GL_FRAMEBUFFER, world_); }

// With no depth attached the depth test passes everywhere, so hiding particles behind the world is
// up to a shader reading depthTexture().
void GlSceneTarget::bindParticles() const { glBindFramebuffer(GL_FRAMEBUFFER, particles_); }

void GlSceneTarget::present() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, world_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles are equal, so pixels are copied one to one without scaling.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace rl
