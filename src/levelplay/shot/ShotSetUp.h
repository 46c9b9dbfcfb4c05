#pragma once
//   { "type": "ShotSetUp", "level": "/Game/GameController" }          in levels/game.json
//
// Hands the shooter kit what the level knows of the shot, on the level's
// first frame: the mission's wind (windSpeed and windDirection of its catalog
// record; calm when the record has none) to the rounds in flight, and the
// player's bullet-camera setting (ShotKeys::BulletCameraOnOff) to the bullet
// camera. It reaches the player through ShooterRig, as the controller does.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class ShotSetUp : public rl::Component {
    RL_COMPONENT(ShotSetUp)
public:
    rl::Ref<rl::GameObject> level; // the GameController's object

    static void reflect(rl::TypeBuilder<ShotSetUp>& t);

protected:
    void onStart() override;
};

} // namespace ridgeline
