/*
 * Works out the level's phase afresh at each call from which screens are active, and keeps no
 * state.
 */
#include "levelplay/controls/PlayPhase.h"

#include "levelplay/GameController.h"
#include "platform/engine/World.h"

namespace ridgeline {

namespace {

// An unset reference counts as not shown, so a missing end screen doesn't block play, but a
// missing gameControllerUi does.
bool shown(const rl::Ref<rl::GameObject>& object) {
    const rl::GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

} // namespace

bool levelInPlay(const GameController& level) {
    if (!shown(level.gameControllerUi)) return false;
    for (const auto* screen : {&level.gamePauseScreen, &level.gameCompleteScreen, &level.gameFailScreen,
                               &level.gameCutShotScreen, &level.gameLoadingScreen, &level._droneShots}) {
        if (shown(*screen)) return false;
    }
    return level.gameObject().world()->timeScale() > 0.0f;
}

bool levelPaused(const GameController& level) { return shown(level.gamePauseScreen); }

} // namespace ridgeline
