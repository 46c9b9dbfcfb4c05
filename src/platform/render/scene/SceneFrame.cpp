/*
 * Builds one frame's settings by laying the active environment, the active light and the main
 * camera over the FrameSettings defaults; a missing environment or light leaves its defaults
 * standing. The camera comes last because it can switch off the sky and replace the environment's
 * fog colour.
 */
#include "platform/render/scene/SceneFrame.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Environment.h"
#include "platform/render/scene/Light.h"

namespace rl {

namespace {

glm::vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Twenty minutes: the clouds and waves jump once in that long, unnoticed.
constexpr double kFrameTimeWrap = 1200.0;

} // namespace

FrameSettings sceneFrameSettings(const World& world, glm::ivec2 viewportSize) {
    FrameSettings s;
    // A 0 by 0 viewport becomes 1 by 1, which keeps a zero height out of the aspect ratio.
    s.viewportSize = glm::max(viewportSize, glm::ivec2(1));
    if (const Environment* env = Environment::active(world)) {
        s.sky = {rgb(env->skyZenith), rgb(env->skyHorizon), rgb(env->skyGround),
                 env->cloudCover, rgb(env->cloudColor), env->haze};
        s.fog = {env->fog, rgb(env->fogColor), env->fogStart, env->fogEnd, env->fogDensity};
    }
    // Wrapped so a float keeps its precision over a long session.
    s.time = static_cast<float>(std::fmod(world.time().time, kFrameTimeWrap));
    if (const Light* light = Light::active(world)) {
        s.lightDirection = light->gameObject().forward();
        s.lightColor = rgb(light->color) * light->intensity;
        s.ambientColor = rgb(light->ambientColor);
    }
    const Camera* camera = Camera::main(world);
    if (!camera) {
        s.drawSky = false;
        s.fog.color = {0.04f, 0.05f, 0.07f};
        return s;
    }
    s.view = camera->viewMatrix();
    s.projection = camera->projectionMatrix(aspectRatio(s.viewportSize));
    if (camera->clearFlags == CameraClear::Color) {
        s.drawSky = false;
        // Only the fog's colour is replaced; its distances and density still come from the
        // environment.
        s.fog.color = rgb(camera->backgroundColor);
    }
    return s;
}

} // namespace rl
