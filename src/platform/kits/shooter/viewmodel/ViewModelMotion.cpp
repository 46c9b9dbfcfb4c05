/*
 * Each frame, this turns what the player did since the last one into the pose of the gun in hand.
 * Ground speed comes from the change in position, a switch or a shot from comparing the weapon
 * with what was stored. advanceViewModel then steps state_, and viewModelPose turns that into the
 * local transform written.
 */
#include "platform/kits/shooter/viewmodel/ViewModelMotion.h"

#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"

namespace rl {

RL_DEFINE_COMPONENT(ViewModelMotion)

void ViewModelMotion::reflect(TypeBuilder<ViewModelMotion>&) {}

void ViewModelMotion::onLateUpdate() {
    const WeaponSet* set = gameObject().getComponent<WeaponSet>();
    if (!set) return;
    Weapon* weapon = set->current();
    GameObject* held = weapon ? &weapon->gameObject() : nullptr;
    const float dt = gameObject().world()->time().deltaTime;

    const glm::vec3 at = gameObject().position();
    // The first frame has no earlier position, so it counts as standing still.
    const glm::vec3 moved = hasPosition_ ? at - lastPosition_ : glm::vec3(0.0f);
    lastPosition_ = at;
    hasPosition_ = true;
    const float speed = dt > 0.0f ? glm::length(glm::vec2(moved.x, moved.z)) / dt : 0.0f;

    bool shot = false;
    if (held != inHand_) {
        if (inHand_) {
            // The gun put away returns to rest, or it would keep its last pose.
            inHand_->transform().localPosition = glm::vec3(0.0f);
            inHand_->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        }
        inHand_ = held;
        state_.raise = 0.0f;
        state_.kick = 0.0f;
        // Taking the new gun's count here keeps a switch from 30 rounds to 8 from passing for a
        // shot.
        lastRounds_ = weapon ? weapon->bulletsLeft : -1;
    } else if (weapon) {
        shot = !weapon->reloading() && weapon->bulletsLeft < lastRounds_;
        lastRounds_ = weapon->bulletsLeft;
    }
    // A teleport (placing the player) is no walk.
    advanceViewModel(state_, dt, speed > 12.0f ? 0.0f : speed, shot, weapon && weapon->reloading(),
                     weapon && weapon->aiming(), set->switchTime);
    if (!inHand_) return;
    const ViewModelPose pose = viewModelPose(state_);
    inHand_->transform().localPosition = pose.offset;
    inHand_->transform().localRotation = pose.rotation();
}

} // namespace rl
