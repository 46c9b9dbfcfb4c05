#pragma once
// Everything the scene side tells the renderer once per frame: viewport, camera,
// light, fog and sky.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace rl {

// Vertical field of view in degrees, OpenGL clip space (z in -1..1). Bad input
// (zero aspect from a minimised window, near >= far) is clamped, never NaN.
glm::mat4 perspectiveProjection(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);

// Width over height, 1 when either side is zero.
float aspectRatio(glm::ivec2 size);

enum class FogMode { None, Linear, Exponential };

struct FogSettings {
    FogMode mode = FogMode::Linear;
    glm::vec3 color{0.72f, 0.80f, 0.88f};
    float start = 60.0f;   // linear: fully clear before, exponential: fog begins here
    float end = 400.0f;    // linear: fully fogged beyond
    float density = 0.01f; // exponential only, per world unit past start
};

struct SkyGradient {
    glm::vec3 zenith{0.22f, 0.42f, 0.78f};
    glm::vec3 horizon{0.72f, 0.82f, 0.92f};
    glm::vec3 ground{0.34f, 0.32f, 0.29f};
    float cloudCover = 0.0f;             // 0 clear .. 1 overcast
    glm::vec3 cloudColor{0.96f, 0.96f, 0.98f};
    float haze = 0.0f;                   // 0 none .. 1 a thick band of the horizon colour
};

struct FrameSettings {
    glm::ivec2 viewportSize{1280, 720};
    glm::mat4 view{1.0f};
    glm::mat4 projection = perspectiveProjection(60.0f, 16.0f / 9.0f, 0.1f, 1000.0f);

    glm::vec3 lightDirection{-0.4f, -0.8f, -0.45f}; // the way the light travels
    glm::vec3 lightColor{1.0f, 0.95f, 0.85f};
    glm::vec3 ambientColor{0.50f, 0.53f, 0.58f};

    FogSettings fog;
    SkyGradient sky;
    bool drawSky = true; // false: clear to fog colour (menus over a blank world)
    float time = 0.0f;   // seconds, wrapping: drifting clouds and waves
};

} // namespace rl
