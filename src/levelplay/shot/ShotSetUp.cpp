/*
 * Copies the mission's wind and the stored bullet-camera setting into the player's shooter
 * components, once at start. The path runs from the level object to its GameController and on
 * through ShooterRig; if the controller is missing nothing is set, while the flights and the
 * camera are each handled when present.
 */
#include "levelplay/shot/ShotSetUp.h"

#include "levelplay/GameController.h"
#include "levelplay/ShooterRig.h"
#include "levelplay/shot/ShotKeys.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/kits/shooter/view/BulletCamera.h"
#include "progress/MissionInformation.h"
#include "progress/StoredValues.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(ShotSetUp)

void ShotSetUp::reflect(rl::TypeBuilder<ShotSetUp>& t) { t.field("level", &ShotSetUp::level); }

void ShotSetUp::onStart() {
    const rl::GameObject* o = level.get();
    const GameController* controller = o ? o->getComponent<GameController>() : nullptr;
    if (!controller) return;
    const ShooterRig rig(controller->Player.get());
    if (rl::BulletFlights* flights = rig.bulletFlights()) {
        const Mission::MissionInformation* mission = controller->currentMission();
        // Zero is written when there is no current mission, so an earlier wind value does not
        // stay.
        flights->windSpeed = mission ? mission->windSpeed : 0.0f;
        flights->windDirection = mission ? mission->windDirection : 0.0f;
    }
    if (rl::BulletCamera* camera = rig.bulletCamera()) camera->playOnLastKill = readFlag(ShotKeys::BulletCameraOnOff, 1);
}

} // namespace ridgeline
