/*
 * Supplies view and projection matrices from a game object's pose and the camera's fields, and
 * picks the main camera of a world. Cameras join a registry while enabled, and main searches that
 * registry. The matrices are computed afresh on each call, so changes to the pose or the fields
 * show at once.
 */
#include "platform/render/scene/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/FrameSettings.h"
#include "platform/render/scene/ViewConvention.h"

namespace rl {

RL_DEFINE_COMPONENT(Camera)

namespace {

// A plain counter without locking, so cameras must not be created on several threads at once.
std::uint64_t g_nextCameraCreation = 1;

} // namespace

void Camera::reflect(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor);
}

// Covers a camera destroyed while still enabled, which would otherwise leave a dangling pointer in
// the registry.
Camera::~Camera() { EnabledRegistry<Camera>::remove(*this); }

void Camera::onCreate() { *creationOrder_ = g_nextCameraCreation++; }
void Camera::onEnable() { EnabledRegistry<Camera>::add(*this); }
void Camera::onDisable() { EnabledRegistry<Camera>::remove(*this); }

// Asks exists() first, so without a world the result is null.
Camera* Camera::main() { return World::exists() ? main(World::current()) : nullptr; }

Camera* Camera::main(const World& world) {
    Camera* best = nullptr;
    for (Camera* c : EnabledRegistry<Camera>::all()) {
        if (!rendersIn(*c, world)) continue;
        // The highest depth wins and the older camera breaks a tie, whatever the registry order:
        // of depths 0, 5 and 5 created in that turn, the second is chosen. Null means no enabled
        // camera renders in this world.
        if (!best || c->depth > best->depth ||
            (c->depth == best->depth && *c->creationOrder_ < *best->creationOrder_)) {
            best = c;
        }
    }
    return best;
}

glm::mat4 Camera::viewMatrix() const { return viewMatrixFor(gameObject().position(), gameObject().rotation()); }

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return perspectiveProjection(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::worldToScreen(const glm::vec3& world, glm::ivec2 size) const {
    const glm::vec4 eye = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix(aspectRatio(size)) * eye;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // Pixels count from the top left, so y is flipped: at 1920x1080, ndc (0.5, 0.5) becomes (1440,
    // 270). The third value is the distance along the view direction. Points behind the camera
    // still get an x and y, so callers must check that it is positive.
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(size.x), (0.5f - ndc.y * 0.5f) * static_cast<float>(size.y),
            -eye.z};
}

} // namespace rl
