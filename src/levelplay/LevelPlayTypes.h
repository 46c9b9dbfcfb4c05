#pragma once
// Registers the level-play component types, so content can name them:
// GameController, DroneShots, CallByEvent, ShakeBehavior, RotateThis,
// GamePlaySoundEffects; and adds the generated head-shot clip.
namespace ridgeline {

void registerLevelPlayTypes();

} // namespace ridgeline
