#include "levelplay/LevelPlayTypes.h"

#include "levelplay/CallByEvent.h"
#include "levelplay/DroneShots.h"
#include "levelplay/GameController.h"
#include "levelplay/GamePlaySoundEffects.h"
#include "levelplay/HeadShotClip.h"
#include "levelplay/RotateThis.h"
#include "levelplay/ShakeBehavior.h"

namespace ridgeline {

void registerLevelPlayTypes() {
    GameController::staticType();
    DroneShots::staticType();
    CallByEvent::staticType();
    ShakeBehavior::staticType();
    RotateThis::staticType();
    GamePlaySoundEffects::staticType();
    addHeadShotClip();
}

} // namespace ridgeline
