#pragma once
// { "type": "PauseKeys", "level": "/Game/GameController" }
//
// The keys of the "pause" action (Escape, P, a pad's start) pause the level
// in play and, on the pause screen, resume it, through the level
// controller's own PauseGame and ResumeGame, as its buttons do. Elsewhere
// (the drone shot, the end screens) they do nothing.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class GameController;

class PauseKeys : public rl::Component {
    RL_COMPONENT(PauseKeys)
public:
    rl::Ref<GameController> level;

    static void reflect(rl::TypeBuilder<PauseKeys>& t) { t.field("level", &PauseKeys::level); }

protected:
    void onUpdate() override;
};

} // namespace ridgeline
