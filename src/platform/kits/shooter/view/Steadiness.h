#pragma once
// The rules of a steady aim, as plain functions: the breath a marksman holds
// (up to kHoldSeconds, then a recovery with a stronger drift while the lungs
// refill) and the slow drift of the aim itself.
#include <glm/vec2.hpp>

namespace rl::steadiness {

inline constexpr float kHoldSeconds = 4.0f;
inline constexpr float kRecoverSeconds = 3.0f; // after a full hold; a shorter hold recovers sooner
inline constexpr float kHeldFactor = 0.1f;     // drift left while holding
inline constexpr float kRecoveringFactor = 2.0f;
inline constexpr float kMovingFactor = 3.0f;   // walking with the scope up
inline constexpr float kSightsFactor = 0.1f;   // iron sights drift far less than a scope shows

class Breath {
public:
    enum class State { Steady, Holding, Recovering };

    // One frame: `wantHold` is the button; holding needs the scope up.
    void update(float dt, bool wantHold, bool scoped);
    State state() const { return state_; }
    // What the drift is multiplied by now.
    float swayFactor() const;
    // The breath bar, 0..1: the breath left while holding, refilling while recovering.
    float bar() const;
    float heldSeconds() const { return held_; }

private:
    void startRecovery();
    State state_ = State::Steady;
    float held_ = 0.0f;
    float recoverLeft_ = 0.0f;
};

// The drift, in degrees (x yaw right, y pitch up), at `seconds` of a slow
// figure of eight; its largest excursion is about `amplitude`.
glm::vec2 drift(float seconds, float amplitude);

} // namespace rl::steadiness
