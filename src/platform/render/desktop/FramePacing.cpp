#include "platform/render/FramePacing.h"

#include <GLES3/gl3.h>

namespace rl {

FramePacing::~FramePacing() {
    if (previousFrame_ != nullptr) glDeleteSync(static_cast<GLsync>(previousFrame_));
}

void FramePacing::afterSwap() {
    // Drivers that present nothing (the offscreen one) treat the swap as a
    // no-op, and a software rasteriser then queues every frame's commands
    // without bound. Waiting for the frame before this one keeps at most two
    // in flight and still lets the GPU work while the next one is built.
    if (previousFrame_ != nullptr) {
        GLsync done = static_cast<GLsync>(previousFrame_);
        glClientWaitSync(done, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(done);
    }
    previousFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

} // namespace rl
