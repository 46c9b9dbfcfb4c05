/*
 * Runs the held breath as a three-state machine stepped once per frame, and computes the aim drift
 * purely from time. update moves Steady to Holding to Recovering and back; swayFactor and bar only
 * read what it left behind.
 */
#include "platform/kits/shooter/view/Steadiness.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace rl::steadiness {

void Breath::startRecovery() {
    // Recovery scales with the hold: 2 s held gives 3 * 2 / 4 = 1.5 s. The min keeps a last frame
    // that overshoots the limit from adding more, and a result of 0.2 s or less skips Recovering.
    recoverLeft_ = kRecoverSeconds * std::min(held_, kHoldSeconds) / kHoldSeconds;
    state_ = recoverLeft_ > 0.2f ? State::Recovering : State::Steady;
    held_ = 0.0f;
}

void Breath::update(float dt, bool wantHold, bool scoped) {
    switch (state_) {
    case State::Steady:
        if (wantHold && scoped) {
            state_ = State::Holding;
            held_ = 0.0f;
        }
        break;
    case State::Holding:
        held_ += dt;
        if (!wantHold || !scoped || held_ >= kHoldSeconds) startRecovery();
        break;
    case State::Recovering:
        recoverLeft_ -= dt;
        if (recoverLeft_ <= 0.0f) {
            recoverLeft_ = 0.0f;
            state_ = State::Steady;
        }
        break;
    }
}

float Breath::swayFactor() const {
    switch (state_) {
    case State::Holding: return kHeldFactor;
    case State::Recovering: return kRecoveringFactor;
    case State::Steady: break;
    }
    return 1.0f;
}

float Breath::bar() const {
    switch (state_) {
    case State::Holding: return std::clamp(1.0f - held_ / kHoldSeconds, 0.0f, 1.0f);
    // After a 2 s hold this starts at 1 - 1.5 / 3 = 0.5, just where the holding bar stopped, so
    // the bar doesn't jump.
    case State::Recovering: return std::clamp(1.0f - recoverLeft_ / kRecoverSeconds, 0.0f, 1.0f);
    case State::Steady: break;
    }
    return 1.0f;
}

// The two weights on each axis sum to 1, so neither axis passes amplitude.
glm::vec2 drift(float seconds, float amplitude) {
    const float w = glm::two_pi<float>();
    // Two slow tones on each axis, out of step: it wanders and never quite repeats.
    const float x = 0.75f * std::sin(w * 0.21f * seconds) + 0.25f * std::sin(w * 0.57f * seconds + 1.3f);
    const float y = 0.7f * std::sin(w * 0.42f * seconds + 0.6f) + 0.3f * std::sin(w * 0.79f * seconds);
    return {x * amplitude, y * amplitude};
}

} // namespace rl::steadiness
