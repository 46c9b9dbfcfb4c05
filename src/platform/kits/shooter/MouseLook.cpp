/*
 * Splits the view between two objects: yaw is written to the body, while pitch, recoil and the aim
 * offset make up this object's local rotation. The aim (pitch_), the kick (recoilPitch_) and the
 * offset are stored apart and joined in apply(), so each can change without disturbing the others.
 * Every change of them ends in apply(), which rewrites the whole local rotation; a rotation set on
 * this object from elsewhere lasts only until then.
 */
#include "platform/kits/shooter/MouseLook.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/KitControls.h"

namespace rl {

RL_DEFINE_COMPONENT(MouseLook)

namespace {

glm::quat yawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
// A positive turn about +X tips +Z downwards, so the angle is negated to make positive pitch look
// up.
glm::quat pitchRotation(float degreesUp) { return glm::angleAxis(glm::radians(-degreesUp), glm::vec3(1, 0, 0)); }

} // namespace

void MouseLook::reflect(TypeBuilder<MouseLook>& t) {
    t.field("sensitivity", &MouseLook::sensitivity)
        .field("minimumPitch", &MouseLook::minimumPitch)
        .field("maximumPitch", &MouseLook::maximumPitch)
        .field("recoilRecovery", &MouseLook::recoilRecovery)
        .field("body", &MouseLook::body)
        .op("LookAt", &MouseLook::LookAt)
        .op("Turn", &MouseLook::Turn);
}

GameObject* MouseLook::bodyObject() const {
    if (GameObject* b = body.get()) return b;
    return gameObject().parent();
}

float MouseLook::yaw() const {
    const GameObject* b = bodyObject();
    const glm::vec3 f = b ? b->forward() : gameObject().forward();
    // Yaw 0 faces +Z and 90 faces +X, hence x before z in atan2.
    return glm::degrees(std::atan2(f.x, f.z));
}

float MouseLook::pitch() const { return pitch_ + recoilPitch_; }

void MouseLook::Turn(float yawDegrees, float pitchDegrees) {
    if (GameObject* b = bodyObject(); b && yawDegrees != 0.0f) b->setRotation(yawRotation(yaw() + yawDegrees));
    pitch_ = std::clamp(pitch_ + pitchDegrees, minimumPitch, maximumPitch);
    apply();
}

void MouseLook::LookAt(const glm::vec3& worldPoint) {
    const glm::vec3 d = worldPoint - gameObject().position();
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    if (flat < 1e-5f && std::abs(d.y) < 1e-5f) return;
    // For a point straight above or below, flat is near zero and has no heading, so the body keeps
    // its yaw and only the pitch runs to its limit.
    if (GameObject* b = bodyObject(); b && flat >= 1e-5f) {
        b->setRotation(yawRotation(glm::degrees(std::atan2(d.x, d.z))));
    }
    pitch_ = std::clamp(glm::degrees(std::atan2(d.y, flat)), minimumPitch, maximumPitch);
    recoilPitch_ = 0.0f;
    apply();
}

void MouseLook::AddRecoil(float pitchDegrees, float yawDegrees) {
    // Aim and kick together may not pass maximumPitch: aiming at 78 with a limit of 80, a kick of
    // 5 is cut to 2.
    recoilPitch_ = std::min(recoilPitch_ + pitchDegrees, maximumPitch - pitch_);
    if (yawDegrees != 0.0f) Turn(yawDegrees, 0.0f);
    apply();
}

void MouseLook::setAimOffset(float yawDegrees, float pitchDegrees) {
    offsetYaw_ = yawDegrees;
    offsetPitch_ = pitchDegrees;
    apply();
}

float MouseLook::aimError() const {
    // In the body's frame: the point of aim is the pitch alone, the view adds recoil and the offset.
    const glm::vec3 aim = pitchRotation(pitch_) * glm::vec3(0, 0, 1);
    const glm::vec3 view = yawRotation(offsetYaw_) * pitchRotation(pitch() + offsetPitch_) * glm::vec3(0, 0, 1);
    // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents
    // that.
    return glm::degrees(std::acos(std::clamp(glm::dot(aim, view), -1.0f, 1.0f)));
}

void MouseLook::apply() {
    // The body carries the yaw; this object only tilts inside it (and turns by the offset).
    gameObject().transform().localRotation = yawRotation(offsetYaw_) * pitchRotation(pitch() + offsetPitch_);
}

void MouseLook::onUpdate() {
    World& w = *gameObject().world();
    const float dt = w.time().deltaTime;
    // Exponential decay makes the drift independent of the frame rate: at a recovery of 6, a tenth
    // of a second leaves about 55 percent of the kick.
    recoilPitch_ *= std::exp(-recoilRecovery * dt);
    if (w.timeScale() > 0.0f) {
        Input& in = w.input();
        const glm::vec2 mouse = in.mouseDelta();
        // Mouse travel is already a distance, so it is not multiplied by dt as the stick's rate
        // is. At sensitivity 5 without zoom, 10 pixels turn 1.5 degrees.
        float yawTurn = mouse.x * degreesPerPixel();
        float pitchTurn = -mouse.y * degreesPerPixel();
        // Arrow keys and the right stick turn at a steady rate.
        const float stickTurn = kKeyDegreesPerSecond * sensitivity * zoomFactor_ * dt;
        yawTurn += kitControls().axis(in, "lookX") * stickTurn;
        pitchTurn += kitControls().axis(in, "lookY") * stickTurn;
        if (yawTurn != 0.0f || pitchTurn != 0.0f) {
            Turn(yawTurn, pitchTurn);
            return;
        }
    }
    apply();
}

} // namespace rl
