#pragma once
// Where the gun in hand sits relative to its rest place, from what the player
// is doing: a slow idle sway, a bob with each step while walking, the kick of
// a shot that settles back, a dip and tilt while reloading, and a raise from
// below after a switch. Aiming steadies sway and bob. Pure: the component
// (ViewModelMotion.h) keeps the state and applies the pose.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace rl {

struct ViewModelState {
    double time = 0.0;       // seconds, for the idle sway
    float stepPhase = 0.0f;  // radians, grows with the distance walked
    float walk = 0.0f;       // 0 standing .. 1 walking briskly
    float kick = 0.0f;       // 0 .. 1.5, a shot's recoil, decaying
    float reload = 0.0f;     // 0 .. 1, eased in while reloading
    float raise = 1.0f;      // 0 just switched .. 1 raised
    bool aiming = false;
};

struct ViewModelPose {
    glm::vec3 offset{0.0f}; // metres in the view's frame (+x right, +y up, +z ahead)
    glm::vec3 angles{0.0f}; // degrees: pitch (x, positive dips the muzzle), yaw, roll
    glm::quat rotation() const;
};

ViewModelPose viewModelPose(const ViewModelState& state);

// The state one frame on: `speed` is the player's speed over the ground
// (m/s), `shot` whether a round left the gun this frame.
void advanceViewModel(ViewModelState& state, float dt, float speed, bool shot, bool reloading, bool aiming,
                      float raiseSeconds);

} // namespace rl
