/*
 * Defines the component and claims the shared instance only while it is empty.
 */
#include "progress/PlayerData.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(PlayerData)

void PlayerData::onCreate() {
    if (!instance) instance = this;
}

} // namespace ridgeline
