#pragma once
// How a swapped frame is paced against the ones still being drawn. Which
// variant is built (desktop/ or web/) is CMake's choice.
namespace rl {

class FramePacing {
public:
    FramePacing() = default;
    ~FramePacing();
    FramePacing(const FramePacing&) = delete;
    FramePacing& operator=(const FramePacing&) = delete;

    // Right after the swap, with the window's context current.
    void afterSwap();

private:
    void* previousFrame_ = nullptr; // GLsync of the last swapped frame, where one is kept
};

} // namespace rl
