/*
 * Makes the level's component types known to the engine and adds the sound clips that are
 * generated in code. It does so in one flat pass of staticType() calls, whose results are dropped
 * because the calls matter only for their effect. Two calls in the list add clips instead of
 * types.
 */
#include "levelplay/LevelPlayTypes.h"

#include "levelplay/CallByEvent.h"
#include "levelplay/DroneShots.h"
#include "levelplay/GameController.h"
#include "levelplay/GamePlaySoundEffects.h"
#include "levelplay/HeadShotClip.h"
#include "levelplay/RotateThis.h"
#include "levelplay/ShakeBehavior.h"
#include "levelplay/controls/PauseKeys.h"
#include "levelplay/controls/PlayMouseCapture.h"
#include "levelplay/feedback/DamageDirection.h"
#include "levelplay/feedback/FeedbackSounds.h"
#include "levelplay/feedback/HitFeedback.h"
#include "levelplay/feedback/KillConfirmation.h"
#include "levelplay/feedback/LowTimeWarning.h"
#include "levelplay/feedback/ReloadRing.h"
#include "levelplay/escapemarks/RunnerMarks.h"
#include "levelplay/fairstart/TargetMarks.h"
#include "levelplay/objectives/BomberObjective.h"
#include "levelplay/objectives/EscapeObjective.h"
#include "levelplay/objectives/FailReasonText.h"
#include "levelplay/objectives/HeadShotObjective.h"
#include "levelplay/objectives/ObjectiveSet.h"
#include "levelplay/objectives/ZombieWaves.h"
#include "levelplay/hud/OffTheLens.h"
#include "levelplay/hud/WeaponInHandPanel.h"
#include "levelplay/look/FactionUniform.h"
#include "levelplay/scenery/Building.h"
#include "levelplay/scenery/StoryProp.h"
#include "levelplay/shot/BulletCameraHud.h"
#include "levelplay/shot/ShotSetUp.h"

namespace ridgeline {

// A new component type needs its include above and its own staticType() call here, otherwise this
// function leaves it unregistered.
void registerLevelPlayTypes() {
    ShotSetUp::staticType();
    BulletCameraHud::staticType();
    GameController::staticType();
    DroneShots::staticType();
    CallByEvent::staticType();
    ShakeBehavior::staticType();
    RotateThis::staticType();
    GamePlaySoundEffects::staticType();
    TargetMarks::staticType();
    RunnerMarks::staticType();
    WeaponInHandPanel::staticType();
    FactionUniform::staticType();
    Building::staticType();
    StoryProp::staticType();
    // Adds the clip that GamePlaySoundEffects::HeadShot finds by name when it plays. It checks the
    // library first, so running this function twice does not replace the clip.
    addHeadShotClip();
    ObjectiveSet::staticType();
    HeadShotObjective::staticType();
    EscapeObjective::staticType();
    BomberObjective::staticType();
    ZombieWaves::staticType();
    FailReasonText::staticType();
    PlayMouseCapture::staticType();
    PauseKeys::staticType();
    HitFeedback::staticType();
    KillConfirmation::staticType();
    DamageDirection::staticType();
    OffTheLens::staticType();
    ReloadRing::staticType();
    LowTimeWarning::staticType();
    // Like addHeadShotClip, this adds sounds and registers no component type.
    addFeedbackClips();
}

} // namespace ridgeline
