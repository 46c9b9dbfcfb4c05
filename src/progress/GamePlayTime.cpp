#include "progress/GamePlayTime.h"

#include "progress/KeptAliveSingleton.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(GamePlayTime)

void GamePlayTime::onCreate() { claimKeptAliveInstance(instance, *this); }

void GamePlayTime::onStart() {
    // Only the surviving instance keeps time; it runs on across scene loads.
    if (instance.get() != this) return;
    invokeRepeating("UpdateGamePlayTime", 0.0f, UpdateInterval);
}

void GamePlayTime::UpdateGamePlayTime() { addToStoredInt(StaticKey::GamePlayTime, SecondsPerUpdate); }

} // namespace ridgeline
