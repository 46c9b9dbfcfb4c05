#pragma once
// What queries of the collision world take and return.
#include <cstdint>

#include <glm/glm.hpp>

namespace rl {

class Collider;
class GameObject;

// One bit per object layer (0-31).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask layerBit(int layer) { return LayerMask{1} << (layer & 31); }

// Trigger colliders take part in a query only when asked: an aim ray or an
// explosion should not stop at a trigger zone.
enum class TriggerQuery { Ignore, Collide };

// Rays longer than this are cut to the extent of the world anyway.
inline constexpr float kUnlimitedDistance = 1.0e30f;

struct RayHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f}; // faces the ray's origin
    float distance = 0.0f;
    // Raw pointers: valid until the end of the frame (objects die at the end of a frame).
    GameObject* object = nullptr;
    Collider* collider = nullptr;
};

} // namespace rl
