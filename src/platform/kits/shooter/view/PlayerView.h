#pragma once
//   { "type": "PlayerView", "transitionSeconds": 0.12 }     on "Player/FPS Camera/Main Camera"
//
// The one writer of the player's camera: its field of view and, for the
// bullet camera, its place. The sights, the scope and the bullet camera file
// requests (ViewStack.h); each frame the view eases toward the winner's field
// of view (the scene's own when nobody asks) and the mouse turns the view in
// proportion to the zoom. A request that carries a pose moves the camera off
// the player's head while it wins; otherwise the camera sits where the scene
// put it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/kits/shooter/view/ViewStack.h"
#include "platform/reflect/ComponentType.h"
#include "platform/render/scene/EnabledRegistry.h"

namespace rl {

class Camera;
class MouseLook;

class PlayerView : public Component {
    RL_COMPONENT(PlayerView)
public:
    float transitionSeconds = 0.12f; // most of the way to a new zoom in this long

    ~PlayerView() override;

    // The world's view; asked every frame by HUD pieces, so it walks no hierarchy.
    static PlayerView* of(const World& world);

    void request(std::string_view source, const ViewRequest& r) { stack_.request(source, r); }
    void release(std::string_view source) { stack_.release(source); }
    bool requested(std::string_view source) const { return stack_.has(source); }
    // Where the camera stands while a posed request (the bullet camera) wins.
    void setPose(const glm::vec3& position, const glm::quat& rotation);

    ViewMode mode() const;
    float baseFieldOfView() const { return base_; }
    // The field of view the winner asks for (what the view eases toward).
    float targetFieldOfView() const;
    float fieldOfView() const { return current_; }
    Camera* camera() const;

    static void reflect(TypeBuilder<PlayerView>& t);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    friend class EnabledRegistry<PlayerView>;
    FreshOnCopy<RegistrySlot> registrySlot_;

    MouseLook* mouseLook() const;

    ViewStack stack_;
    float base_ = 60.0f;
    float current_ = 60.0f;
    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1, 0, 0, 0};
    glm::vec3 posePosition_{0.0f};
    glm::quat poseRotation_{1, 0, 0, 0};
    bool posed_ = false;
    bool away_ = false; // the camera is off the player's head
};

} // namespace rl
