#pragma once
// One finished frame kept as a texture, to be shown again without drawing
// what made it: a full-screen ad holds the game, and redrawing the held game
// under the ad every frame costs as much as playing it.
#include "platform/render/Renderer.h"

namespace rl {

class StillPicture {
public:
    StillPicture() = default;
    StillPicture(const StillPicture&) = delete;
    StillPicture& operator=(const StillPicture&) = delete;

    // Keeps the frame just finished (after endFrame, before the swap).
    void capture(Renderer& renderer);
    bool captured() const { return captured_; }
    // Starts a frame that shows the kept picture over the whole viewport;
    // more can be drawn over it before the renderer's endFrame.
    void beginFrame(Renderer& renderer, glm::ivec2 viewportSize) const;
    void release(Renderer& renderer);

private:
    TextureId texture_;
    bool captured_ = false;
};

} // namespace rl
