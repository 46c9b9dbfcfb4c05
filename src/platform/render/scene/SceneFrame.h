#pragma once
// The frame settings a world's scene asks for: the main camera's view and
// projection, the light, the sky and the fog (see Camera, Light, Environment).
// Without a camera nothing of the world is drawn: no sky, a dark clear
// colour, so a UI-only scene shows just its UI.
#include <glm/vec2.hpp>

#include "platform/render/FrameSettings.h"

namespace rl {

class World;

FrameSettings sceneFrameSettings(const World& world, glm::ivec2 viewportSize);

} // namespace rl
