#pragma once
//   { "type": "ViewModelMotion" }   on "FPS Weapons", beside the WeaponSet
// Moves the weapon in hand (the object of weaponOrder[currentWeapon], whose
// own place the kit never writes) by ViewModelPose: sway, walk bob, recoil,
// reload and the raise after a switch. The others rest at their place. A shot
// is a magazine that emptied by one or more rounds without a reload.
#include <glm/vec3.hpp>

#include "platform/kits/shooter/viewmodel/ViewModelPose.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class ViewModelMotion : public Component {
    RL_COMPONENT(ViewModelMotion)
public:
    static void reflect(TypeBuilder<ViewModelMotion>& t);

    const ViewModelState& state() const { return state_; }

protected:
    void onLateUpdate() override;

private:
    ViewModelState state_;
    GameObject* inHand_ = nullptr;
    int lastRounds_ = -1;
    glm::vec3 lastPosition_{0.0f};
    bool hasPosition_ = false;
};

} // namespace rl
