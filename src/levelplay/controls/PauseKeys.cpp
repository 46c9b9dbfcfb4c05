/*
 * Makes one key a pause toggle by asking the level's state on each press and calling the
 * controller to match.
 */
#include "levelplay/controls/PauseKeys.h"

#include "levelplay/GameController.h"
#include "levelplay/controls/PlayPhase.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/KitControls.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(PauseKeys)

void PauseKeys::onUpdate() {
    GameController* controller = level.get();
    if (!controller || !rl::kitControls().pressed(gameObject().world()->input(), "pause")) return;
    // A press while the level is neither paused nor in play does nothing.
    if (levelPaused(*controller)) {
        controller->ResumeGame();
    } else if (levelInPlay(*controller)) {
        controller->PauseGame();
    }
}

} // namespace ridgeline
