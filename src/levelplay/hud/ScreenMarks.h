#pragma once
// Copies of a HUD mark picture placed over world points as the camera that
// draws the world sees them: one copy a point on the screen, points behind
// the camera or off the screen skipped, spare copies hidden. The holder is
// a full-screen HUD element; the picture is its inactive child, anchored at
// the lower-left corner with its pivot on the point. The target marks of the
// start and the escaping targets' marks draw through it.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Ref.h"

namespace rl {
class GameObject;
}

namespace ridgeline {

class ScreenMarks {
public:
    // How many were placed (on the screen).
    int place(rl::GameObject& holder, const rl::GameObject* picture, const std::vector<glm::vec3>& points);
    void hideAll() { hideFrom(0); }
    // The copies the last place() put on the screen, in the order of its points.
    std::vector<rl::GameObject*> placed() const;

private:
    void hideFrom(std::size_t used);

    std::vector<rl::Ref<rl::GameObject>> marks_;
    std::size_t used_ = 0;
};

// Sets `element`'s anchored position so that its pivot sits at `screen`
// pixels (y down) of `holder`, a full-screen HUD element. False when the
// holder has not been laid out yet.
bool placeAtScreenPoint(const rl::GameObject& holder, rl::GameObject& element, glm::vec2 screen);

} // namespace ridgeline
