/*
 * Settles competing view requests into one camera state per frame. Callers file or release
 * requests by source name, and onLateUpdate() takes the stack's top entry, eases the field of view
 * toward it, passes the matching zoom factor to MouseLook and then places the camera. The scene's
 * own field of view and local pose, captured in onCreate(), are what it returns to when no request
 * wins.
 */
#include "platform/kits/shooter/view/PlayerView.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/render/scene/Camera.h"

namespace rl {

RL_DEFINE_COMPONENT(PlayerView)

void PlayerView::reflect(TypeBuilder<PlayerView>& t) { t.field("transitionSeconds", &PlayerView::transitionSeconds); }

PlayerView::~PlayerView() { EnabledRegistry<PlayerView>::remove(*this); }
void PlayerView::onEnable() { EnabledRegistry<PlayerView>::add(*this); }
void PlayerView::onDisable() { EnabledRegistry<PlayerView>::remove(*this); }

PlayerView* PlayerView::of(const World& world) { return EnabledRegistry<PlayerView>::firstIn(world); }

Camera* PlayerView::camera() const { return gameObject().getComponent<Camera>(); }

MouseLook* PlayerView::mouseLook() const {
    // The search starts at the parent, so a MouseLook on the camera's own object would not be
    // found.
    for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (auto* look = o->getComponent<MouseLook>()) return look;
    }
    return nullptr;
}

void PlayerView::onCreate() {
    // A missing camera or a field of view of zero or less leaves the 60 degree default, so the
    // zoom factor never divides by tan(0).
    if (const Camera* cam = camera(); cam && cam->fieldOfView > 0.0f) base_ = cam->fieldOfView;
    current_ = base_;
    restPosition_ = gameObject().transform().localPosition;
    restRotation_ = gameObject().transform().localRotation;
}

// Only stores the pose. onLateUpdate() applies it while the bullet camera wins, so a moving view
// needs a new call for each new place.
void PlayerView::setPose(const glm::vec3& position, const glm::quat& rotation) {
    posePosition_ = position;
    poseRotation_ = rotation;
    posed_ = true;
}

ViewMode PlayerView::mode() const {
    const ViewRequest* top = stack_.top();
    return top ? top->mode : ViewMode::Player;
}

float PlayerView::targetFieldOfView() const {
    const ViewRequest* top = stack_.top();
    // A winner with a field of view of zero or less still sets the mode but leaves the zoom at the
    // scene's value.
    return top && top->fieldOfView > 0.0f ? top->fieldOfView : base_;
}

void PlayerView::onLateUpdate() {
    const float target = targetFieldOfView();
    const float dt = gameObject().world()->time().unscaledDeltaTime;
    // Easing alone only creeps toward its target, so the last 0.05 degrees are taken in one step.
    if (transitionSeconds <= 0.0f || std::abs(target - current_) < 0.05f) {
        current_ = target;
    } else {
        // Eased in the tangent of the half-angle: a zoom feels even from 80 degrees down to 3.
        const float from = std::tan(glm::radians(current_) * 0.5f);
        const float to = std::tan(glm::radians(target) * 0.5f);
        // After transitionSeconds about 95% of the way is done (1 - e^-3). Unscaled time keeps
        // zooms at their usual pace in slow motion.
        const float k = 1.0f - std::exp(-3.0f * dt / transitionSeconds);
        current_ = glm::degrees(2.0f * std::atan(from + (to - from) * k));
    }
    if (Camera* cam = camera()) cam->fieldOfView = current_;
    if (MouseLook* look = mouseLook()) {
        // From a base of 60 degrees, a view of 20 gives tan(10) / tan(30), about 0.31.
        look->setZoomFactor(std::tan(glm::radians(current_) * 0.5f) / std::tan(glm::radians(base_) * 0.5f));
    }
    if (mode() == ViewMode::BulletCam && posed_) {
        gameObject().setPosition(posePosition_);
        gameObject().setRotation(poseRotation_);
        away_ = true;
    } else if (away_) {
        // Back on the player's head; in between others (the fall at death) may move it.
        posed_ = away_ = false;
        // The local pose is put back once, on the first frame after the bullet camera stops
        // winning, so the camera again follows its parent.
        gameObject().transform().localPosition = restPosition_;
        gameObject().transform().localRotation = restRotation_;
    }
}

} // namespace rl
