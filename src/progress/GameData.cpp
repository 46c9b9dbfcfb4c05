/*
 * Makes the first catalog component created the shared, kept-alive instance.
 */
#include "progress/GameData.h"

#include "progress/KeptAliveSingleton.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(GameData)

void GameData::onCreate() { claimKeptAliveInstance(instance, *this); }

} // namespace ridgeline
