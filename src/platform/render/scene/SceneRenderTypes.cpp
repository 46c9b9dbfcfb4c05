/*
 * Asks each scene component for its static type and drops the result; the call itself is what
 * makes the type known by name.
 */
#include "platform/render/scene/SceneRenderTypes.h"

#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Environment.h"
#include "platform/render/scene/Light.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/ParticleEmitter.h"

namespace rl {

void registerSceneRenderTypes() {
    Camera::staticType();
    MeshRenderer::staticType();
    Light::staticType();
    Environment::staticType();
    ParticleEmitter::staticType();
}

} // namespace rl
