/*
 * Renews the capture request on each late update from the level's current phase instead of
 * tracking changes; a missing level controller counts as not in play.
 */
#include "levelplay/controls/PlayMouseCapture.h"

#include "levelplay/GameController.h"
#include "levelplay/controls/PlayPhase.h"
#include "platform/engine/World.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(PlayMouseCapture)

void PlayMouseCapture::onLateUpdate() {
    const GameController* controller = level.get();
    gameObject().world()->input().requestMouseCapture(controller && levelInPlay(*controller));
}

void PlayMouseCapture::onDisable() { gameObject().world()->input().requestMouseCapture(false); }

} // namespace ridgeline
