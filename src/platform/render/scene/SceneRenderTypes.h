#pragma once
// Registers the scene-rendering component types so content can name them:
// Camera, MeshRenderer, Light, Environment, ParticleEmitter. The app calls it
// once at boot; calling again is harmless.
namespace rl {

void registerSceneRenderTypes();

} // namespace rl
