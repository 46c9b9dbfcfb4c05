#pragma once
// Turns the view with the mouse (or the arrow keys, a pad's right stick): yaw turns the body (the
// player's root, so walking follows the view), pitch tilts this object (the
// camera holder) within its limits.
//
//   { "type": "MouseLook", "sensitivity": 5 }
//
// The body's rotation is read back every frame, so a level that places and
// turns the player keeps its yaw. Recoil kicks the view up and drifts back;
// a scope lowers the turn rate in proportion to its zoom (the player's
// view sets it). An aim offset (the drift of an aimed gun) turns the view
// off the point of aim without moving that point.
#include <glm/vec3.hpp>

#include "platform/reflect/ComponentType.h"

namespace rl {

class MouseLook : public Component {
    RL_COMPONENT(MouseLook)
public:
    // Degrees a pixel of mouse travel turns the view at sensitivity 1.
    static constexpr float kDegreesPerPixel = 0.03f;
    // Degrees a second the arrow keys (a stick pushed fully) turn at sensitivity 1.
    static constexpr float kKeyDegreesPerSecond = 24.0f;

    float sensitivity = 5.0f;
    float minimumPitch = -80.0f; // degrees, negative looks down
    float maximumPitch = 80.0f;
    float recoilRecovery = 6.0f; // the kick falls as e^(-recoilRecovery t)
    Ref<GameObject> body;        // turned about the vertical; null: the parent

    // Turns the view to look at a world point from this object's position.
    void LookAt(const glm::vec3& worldPoint);
    // Turns by yaw (right positive) and pitch (up positive), in degrees.
    void Turn(float yawDegrees, float pitchDegrees);
    // Kicks the view up (and aside) by degrees; it drifts back by itself.
    void AddRecoil(float pitchDegrees, float yawDegrees);

    float yaw() const;   // of the body, degrees
    float pitch() const; // of the view, recoil included, degrees up
    float degreesPerPixel() const { return kDegreesPerPixel * sensitivity * zoomFactor_; }
    // A scope's field of view over the normal one (1: no scope).
    void setZoomFactor(float factor) { zoomFactor_ = factor > 0.0f ? factor : 1.0f; }
    float zoomFactor() const { return zoomFactor_; }
    // Degrees the view stands off the point of aim (yaw right, pitch up).
    void setAimOffset(float yawDegrees, float pitchDegrees);
    float offsetYaw() const { return offsetYaw_; }
    float offsetPitch() const { return offsetPitch_; }
    // Degrees between the point of aim and where the view looks: drift and recoil.
    float aimError() const;

    static void reflect(TypeBuilder<MouseLook>& t);

protected:
    void onUpdate() override;

private:
    GameObject* bodyObject() const;
    void apply();

    float pitch_ = 0.0f;       // the aim, degrees up
    float recoilPitch_ = 0.0f; // the kick on top of it
    float zoomFactor_ = 1.0f;
    float offsetYaw_ = 0.0f;
    float offsetPitch_ = 0.0f;
};

} // namespace rl
