#pragma once
// { "type": "DamageDirection", "level": "/Game/GameController",
//   "front": "Front", "behind": "Behind", "left": "Left", "right": "Right" }
//
// Shows where the harm came from: each time the player is hurt, the red
// glows along the screen's edges light by how much the source lies ahead
// (top), behind (bottom), left and right of the view, seen from above, and
// fade over `seconds`; the thud plays. A hurt with no known source (none the
// kits give today) plays the thud alone.
#include <array>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "platform/reflect/ComponentType.h"
#include "platform/ui/Image.h"

namespace ridgeline {

class GameController;

// Weights 0..1 of front, behind, left, right for harm from `source`, seen
// from `eye` looking along `forward` (heights ignored). All 0 when the
// source is straight above or below, or the view looks straight down.
std::array<float, 4> damageDirectionWeights(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& source);

class DamageDirection : public rl::Component {
    RL_COMPONENT(DamageDirection)
public:
    rl::Ref<GameController> level;
    rl::Ref<rl::ui::Image> front;
    rl::Ref<rl::ui::Image> behind;
    rl::Ref<rl::ui::Image> left;
    rl::Ref<rl::ui::Image> right;
    float seconds = 1.2f;
    std::string sound = "hurt";

    // The glows' strengths now, in the order front, behind, left, right.
    const std::array<float, 4>& strengths() const { return glow_; }

    static void reflect(rl::TypeBuilder<DamageDirection>& t);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void show();
    std::uint64_t seen_ = 0;
    std::array<float, 4> glow_{};
};

} // namespace ridgeline
