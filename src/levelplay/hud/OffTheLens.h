#pragma once
//   { "type": "OffTheLens", "slide": [1, 0], "margin": 8 }     on "SeenWarning", the damage glows
//
// Keeps a HUD element off the scope's lens: while the scope is up the
// element slides from its own place along `slide` (canvas directions, y up)
// just far enough to clear the lens by `margin` canvas units, onto the black
// mask; when the scope is down it is back where the content put it.
#include <glm/vec2.hpp>

#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class OffTheLens : public rl::Component {
    RL_COMPONENT(OffTheLens)
public:
    glm::vec2 slide{0.0f, 1.0f};
    float margin = 8.0f;

    static void reflect(rl::TypeBuilder<OffTheLens>& t);

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    glm::vec2 home_{0.0f};
    glm::vec2 shift_{0.0f}; // canvas units applied to the element now
    unsigned pass_ = 0;     // the layout pass that saw shift_
};

} // namespace ridgeline
