/*
 * Keeps a marker readable by resizing it each frame against the height of the view at its
 * distance. onStart measures the marker as the content placed it and finds the parent's awareness;
 * onLateUpdate then shows or hides it, colours it, and sets its scale and height from those first
 * measurements. The main camera's position is shared by all markers through a cache renewed once a
 * frame.
 */
#include "platform/kits/enemyai/awareness/AwarenessIndicator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"

namespace rl {

RL_DEFINE_COMPONENT(AwarenessIndicator)

void AwarenessIndicator::reflect(TypeBuilder<AwarenessIndicator>& t) {
    t.field("suspiciousColor", &AwarenessIndicator::suspiciousColor)
        .field("alertedColor", &AwarenessIndicator::alertedColor)
        .field("minScreen", &AwarenessIndicator::minScreen)
        .field("maxScreen", &AwarenessIndicator::maxScreen)
        .field("screenGap", &AwarenessIndicator::screenGap);
}

namespace {

// The world height the view spans at `distance`: screen fractions times this are metres.
float viewHeightAt(float distance, float fovDegrees) {
    // At 10 m, a 90 degree view spans 2 * 10 * tan(45) = 20 m. The clamp keeps the half angle
    // below 90 degrees, where the tangent has no finite value.
    return 2.0f * distance * std::tan(glm::radians(std::clamp(fovDegrees, 0.1f, 179.0f)) * 0.5f);
}

// Where the main camera stands, taken once a frame for every marker: a
// camera deep in the player's rig costs a matrix walk, and a crowd has a
// marker each.
struct ViewThisFrame {
    const World* world = nullptr;
    std::uint64_t frame = 0;
    Ref<Camera> camera; // dead with its world: a new world at the same address looks again
    glm::vec3 eye{0.0f};
};

const Camera* mainView(const World& world, glm::vec3& eye) {
    static ViewThisFrame cached;
    const std::uint64_t frame = world.time().frameCount;
    // The frame number alone would not do, since two worlds can be at the same count. While there
    // is no main camera the lookup is repeated at each call.
    if (cached.world != &world || cached.frame != frame || !cached.camera) {
        Camera* main = Camera::main(world);
        cached = {&world, frame, Ref<Camera>(main), main ? main->gameObject().position() : glm::vec3(0.0f)};
    }
    eye = cached.eye;
    return cached.camera.get();
}

} // namespace

// For a 0.2 m marker at 100 m and 60 degrees the span is about 115.5 m, so the default limits are
// 1.39 m and 2.54 m; the marker is raised to 1.39 m, a scale of about 6.9. A size of zero or less
// returns 1 and avoids the division.
float AwarenessIndicator::scaleFor(float size, float distance, float fovDegrees) const {
    if (size <= 0.0f) return 1.0f;
    const float span = viewHeightAt(distance, fovDegrees);
    const float lo = std::max(0.0f, minScreen) * span;
    // Held at lo or above, because std::clamp requires ordered limits even if maxScreen is set
    // below minScreen.
    const float hi = std::max(lo, maxScreen * span);
    return std::clamp(size, lo, hi) / size;
}

void AwarenessIndicator::onStart() {
    renderer_ = gameObject().getComponent<MeshRenderer>();
    if (const GameObject* parent = gameObject().parent()) awareness_ = awarenessOf(*parent);
    const Transform& t = gameObject().transform();
    // Measured once, before onLateUpdate overwrites the scale and height it is taken from;
    // measuring later would feed the marker's own growth back into it.
    size_ = renderer_ ? renderer_->size.y * t.localScale.y : 0.0f;
    bottom_ = t.localPosition.y - size_ * 0.5f;
}

void AwarenessIndicator::onLateUpdate() {
    MeshRenderer* r = renderer_.get();
    if (!r) return;
    const EnemyAwareness* a = awareness_.get();
    const bool shown = a && a->enemyLives() && a->state != Awareness::Unaware;
    if (r->enabled() != shown) r->setEnabled(shown);
    if (!shown) return;
    r->baseColor = a->state == Awareness::Alerted ? alertedColor : suspiciousColor;
    glm::vec3 eye;
    const Camera* view = mainView(*gameObject().world(), eye);
    // Without a camera or a measured size the marker still shows and takes its colour, but keeps
    // its present scale and place.
    if (!view || size_ <= 0.0f) return;
    const float distance = glm::distance(eye, gameObject().position());
    const float scale = scaleFor(size_, distance, view->fieldOfView);
    Transform& t = gameObject().transform();
    t.localScale = glm::vec3(scale);
    // The position is the marker's centre, so half its scaled height is added to keep the lowest
    // point fixed while it grows upwards.
    t.localPosition.y = bottom_ + screenGap * viewHeightAt(distance, view->fieldOfView) + size_ * scale * 0.5f;
}

} // namespace rl
