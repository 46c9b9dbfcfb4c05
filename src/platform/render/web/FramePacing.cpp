#include "platform/render/FramePacing.h"

namespace rl {

// The browser presents a page's frame when the frame callback returns, one a
// display refresh, so nothing queues up. WebGL could not wait anyway: its
// fences take no timeout but 0, and a longer one is an error every frame.
FramePacing::~FramePacing() = default;

void FramePacing::afterSwap() {}

} // namespace rl
