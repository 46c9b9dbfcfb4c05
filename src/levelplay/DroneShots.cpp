/*
 * Picks a drone animation and a view at random on start, then copies the view camera's position
 * into three labels on each update.
 */
#include "levelplay/DroneShots.h"

#include <string>

#include "platform/engine/NumberFormat.h"
#include "platform/engine/Random.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(DroneShots)

namespace {

constexpr const char* kViewCamera = "Camera";

void show(const rl::Ref<rl::ui::Text>& label, float value) {
    if (rl::ui::Text* t = label.get()) t->text = rl::fmt::custom00(value);
}

} // namespace

void DroneShots::onStart() {
    SetUpRandomAnimation();
    SetUpRandomDrownView();
}

void DroneShots::SetUpRandomAnimation() {
    // The number is itself the trigger's name: 1 fires trigger "1".
    const int clip = rl::Random::global().range(0, AnimationCount);
    if (rl::Animator* animator = _animator.get()) animator->SetTrigger(std::to_string(clip));
}

void DroneShots::SetUpRandomDrownView() {
    rl::GameObject* views = _allDroneShots.get();
    // Without children there is no index to draw, so this must come before range().
    if (!views || views->childCount() == 0) return;
    const int index = rl::Random::global().range(0, static_cast<int>(views->childCount()));
    rl::GameObject* view = views->child(static_cast<std::size_t>(index));
    view->setActive(true);
    _cameraObj = view->findChild(kViewCamera);
}

void DroneShots::onUpdate() {
    const rl::GameObject* camera = _cameraObj.get();
    // Until a view has supplied a camera, the labels keep their text.
    if (!camera) return;
    const glm::vec3 p = camera->position();
    show(xPos, p.x);
    show(yPos, p.y);
    show(zPos, p.z);
}

} // namespace ridgeline
