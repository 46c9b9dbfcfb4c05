/*
 * Passes an animation event on to the level controller, and does nothing when the world has none.
 */
#include "levelplay/CallByEvent.h"

#include "levelplay/GameController.h"
#include "platform/engine/World.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(CallByEvent)

void CallByEvent::EndDrownShot() {
    if (GameController* controller = rl::world().findComponent<GameController>()) controller->EndDrownShot();
}

} // namespace ridgeline
