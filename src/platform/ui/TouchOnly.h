#pragma once
// Marks a subtree as controls for fingers: it stays hidden and lets every
// pointer through until the player first touches the screen, and shows from
// then on, so a desktop player never clicks a touch button by accident.
// It works the CanvasGroup on its own object and leaves active flags to the
// game (a level may hide a touch stick for a mode).
//
//   { "type": "CanvasGroup" }, { "type": "TouchOnly" }
#include "platform/reflect/ComponentType.h"

namespace rl::ui {

class TouchOnly final : public Component {
    RL_COMPONENT(TouchOnly)
public:
    static void reflect(TypeBuilder<TouchOnly>&) {}

    // Some touch-only subtree is on screen and shown.
    static bool anyShown(const World& world);
    // Brings every touch-only subtree up to date at once: the finger that
    // first touches the screen must already find the button under it.
    static void applyAll(World& world);

protected:
    void onEnable() override { apply(); }
    void onUpdate() override { apply(); }

private:
    void apply();
};

} // namespace rl::ui
