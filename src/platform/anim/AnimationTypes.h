#pragma once
// Registers the animation component types so content can name them before
// any code touches them. The app calls it once at boot; calling again is harmless.
namespace rl {

void registerAnimationTypes();

} // namespace rl
