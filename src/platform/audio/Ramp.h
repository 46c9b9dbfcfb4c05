#pragma once
// A linear gain ramp stepped once per audio frame: fades in and out are this
// ramp moving toward 1 or 0 over a whole number of frames, landing exactly
// on the target.
#include <cstdint>

namespace rl {

class Ramp {
public:
    explicit Ramp(float value = 1.0f) : value_(value), target_(value) {}

    void start(float target, std::int64_t frames) {
        target_ = target;
        if (frames <= 0) {
            value_ = target;
            framesLeft_ = 0;
            return;
        }
        step_ = (target - value_) / static_cast<float>(frames);
        framesLeft_ = frames;
    }

    // The gain for the current frame, then moves one frame on.
    float next() {
        const float current = value_;
        if (framesLeft_ > 0) {
            --framesLeft_;
            value_ = framesLeft_ == 0 ? target_ : value_ + step_;
        }
        return current;
    }

    float value() const { return value_; }
    float target() const { return target_; }
    bool moving() const { return framesLeft_ > 0; }
    std::int64_t framesLeft() const { return framesLeft_; }

private:
    float value_;
    float target_;
    float step_ = 0.0f;
    std::int64_t framesLeft_ = 0;
};

} // namespace rl
