#pragma once
// The opening drone cut shot, on the drone rig that GameController activates
// for it. On its first frame it fires one of the three drone animations
// (triggers "0", "1", "2") and shows one of the alternative views at random;
// every frame it shows the view camera's world position in the readout.
// The animations end with an event that hands over to play (CallByEvent).
#include "platform/anim/Animator.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class DroneShots : public rl::Component {
    RL_COMPONENT(DroneShots)
public:
    static constexpr int AnimationCount = 3;

    rl::Ref<rl::GameObject> _allDroneShots; // each child a view with a "Camera" child; kept inactive
    rl::Ref<rl::Animator> _animator;
    rl::Ref<rl::ui::Text> xPos;
    rl::Ref<rl::ui::Text> yPos;
    rl::Ref<rl::ui::Text> zPos;
    rl::Ref<rl::GameObject> _cameraObj; // found on the first frame

    void SetUpRandomAnimation();
    void SetUpRandomDrownView();

    static void reflect(rl::TypeBuilder<DroneShots>& t) {
        t.field("_allDroneShots", &DroneShots::_allDroneShots)
            .field("_animator", &DroneShots::_animator)
            .field("xPos", &DroneShots::xPos)
            .field("yPos", &DroneShots::yPos)
            .field("zPos", &DroneShots::zPos)
            .field("_cameraObj", &DroneShots::_cameraObj)
            .op("SetUpRandomAnimation", &DroneShots::SetUpRandomAnimation)
            .op("SetUpRandomDrownView", &DroneShots::SetUpRandomDrownView);
    }

protected:
    void onStart() override;
    void onUpdate() override;
};

} // namespace ridgeline
