/*
 * Runs staticType on five progress components, one call each; registerAllTypes reaches them
 * through this single function.
 */
#include "progress/ProgressTypes.h"

#include "progress/FirstRunSetup.h"
#include "progress/GameData.h"
#include "progress/GameEconomy.h"
#include "progress/GamePlayTime.h"
#include "progress/PlayerData.h"

namespace ridgeline {

void registerProgressTypes() {
    FirstRunSetup::staticType();
    GameEconomy::staticType();
    GamePlayTime::staticType();
    GameData::staticType();
    PlayerData::staticType();
}

} // namespace ridgeline
