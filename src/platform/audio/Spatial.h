#pragma once
// Positional sound: how loud a voice is at some distance from the listener
// and how it is spread between the two speakers.
#include <glm/vec3.hpp>

namespace rl {

// The ear: where it is, which way it faces and which way its right ear
// points. Right is given, not derived, so the listener works in any
// handedness (the scene's objects look down +Z with +X to their right).
struct AudioListener {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, -1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
};

enum class Rolloff {
    Inverse, // natural falloff: gain = min / distance, never quite silent
    Linear,  // designer falloff: full at min distance, silent at max distance
};

// Inside minDistance a voice plays at full volume; past maxDistance the gain
// stops changing.
struct Attenuation {
    Rolloff rolloff = Rolloff::Inverse;
    float minDistance = 2.0f;
    float maxDistance = 80.0f;
};

struct StereoGain {
    float left = 1.0f;
    float right = 1.0f;
};

float distanceGain(const Attenuation& attenuation, float distance);

// Distance gain times a simple balance pan: a source straight to the side
// keeps a little of the far speaker so it does not vanish from one ear.
StereoGain spatialGain(const AudioListener& listener, const Attenuation& attenuation,
                       const glm::vec3& source);

} // namespace rl
