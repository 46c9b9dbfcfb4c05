#pragma once
// A view into the world. Exactly one camera renders a frame: of the cameras
// that are active and enabled in that world, the one with the highest depth;
// on equal depth the one created first. Its far plane bounds what is drawn
// (the renderer culls each mesh's bounding sphere against the frustum).
//
//   { "type": "Camera", "fieldOfView": 80, "farClipPlane": 200, "depth": 1,
//     "clearFlags": "Sky" }                  // or "Color" with "backgroundColor"
//
// The camera looks along its object's forward (+Z) with the object's up.
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"
#include "platform/render/scene/EnabledRegistry.h"

namespace rl {

class World;

enum class CameraClear {
    Sky,   // the environment's sky gradient behind everything
    Color, // a solid backgroundColor (the renderer clears to the fog colour, so it becomes that too)
};
RL_ENUM(CameraClear, {{"Sky", CameraClear::Sky}, {"Color", CameraClear::Color}})

class Camera final : public Component {
    RL_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
    int depth = 0;
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    // The camera that renders World::current() (null when it has none).
    static Camera* main();
    static Camera* main(const World& world);

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // Where a world point lands in a viewport of `size` pixels (y down); z is
    // the distance in front of the camera (negative behind it).
    glm::vec3 worldToScreen(const glm::vec3& world, glm::ivec2 size) const;

    static void reflect(TypeBuilder<Camera>& t);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class EnabledRegistry<Camera>;
    FreshOnCopy<RegistrySlot> registrySlot_;
    FreshOnCopy<std::uint64_t> creationOrder_;
};

} // namespace rl
