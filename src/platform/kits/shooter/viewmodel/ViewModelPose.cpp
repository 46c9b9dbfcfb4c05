#include "platform/kits/shooter/viewmodel/ViewModelPose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace rl {

namespace {

float approach(float value, float goal, float rate, float dt) {
    return goal + (value - goal) * std::exp(-rate * dt);
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

glm::quat ViewModelPose::rotation() const { return glm::quat(glm::radians(angles)); }

ViewModelPose viewModelPose(const ViewModelState& s) {
    ViewModelPose p;
    const float steady = s.aiming ? 0.25f : 1.0f;
    const float t = static_cast<float>(s.time);
    // Idle sway: two slow, unrelated waves so it never looks like a loop.
    p.offset += steady * glm::vec3(std::sin(t * 0.9f) * 0.0025f, std::sin(t * 1.7f) * 0.0018f, 0.0f);
    p.angles += steady * glm::vec3(std::sin(t * 1.3f) * 0.35f, std::sin(t * 0.7f) * 0.3f, 0.0f);
    // Walk bob: down on each footfall, side to side once a stride.
    const float walk = steady * s.walk;
    p.offset += walk * glm::vec3(std::sin(s.stepPhase) * 0.012f, -std::abs(std::sin(s.stepPhase)) * 0.018f, 0.0f);
    p.angles.z += walk * std::sin(s.stepPhase) * 1.5f;
    // Recoil: back into the shoulder, muzzle up.
    p.offset.z -= 0.05f * s.kick;
    p.angles.x -= 6.0f * s.kick;
    // Reload: lowered and rolled to show the magazine well.
    const float r = smooth(s.reload);
    p.offset.y -= 0.07f * r;
    p.angles += r * glm::vec3(14.0f, 0.0f, 32.0f);
    // Switch: comes up from below the view.
    const float down = 1.0f - smooth(s.raise);
    p.offset.y -= 0.24f * down;
    p.angles.x += 40.0f * down;
    return p;
}

void advanceViewModel(ViewModelState& s, float dt, float speed, bool shot, bool reloading, bool aiming,
                      float raiseSeconds) {
    dt = std::max(dt, 0.0f);
    s.time += dt;
    s.aiming = aiming;
    const float brisk = std::clamp(speed / 4.0f, 0.0f, 1.0f);
    s.walk = approach(s.walk, brisk, 8.0f, dt);
    // About one footfall per 0.8 m.
    s.stepPhase = std::fmod(s.stepPhase + speed * dt * (glm::pi<float>() / 0.8f), glm::two_pi<float>());
    s.kick = approach(s.kick, 0.0f, 10.0f, dt);
    if (shot) s.kick = std::min(s.kick + 1.0f, 1.5f);
    s.reload = std::clamp(s.reload + (reloading ? dt : -dt) * 4.0f, 0.0f, 1.0f);
    s.raise = raiseSeconds > 0.0f ? std::min(s.raise + dt / raiseSeconds, 1.0f) : 1.0f;
}

} // namespace rl
