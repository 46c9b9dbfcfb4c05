/*
 * Claims the kept-alive instance slot when the component is created.
 */
#include "inventory/InAppManager.h"

#include "progress/KeptAliveSingleton.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(InAppManager)

void InAppManager::onCreate() { claimKeptAliveInstance(instance, *this); }

} // namespace ridgeline
