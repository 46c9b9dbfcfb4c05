/*
 * Registers the enemy kit's component types and its awareness commands in one call, so that
 * start-up code needs to know a single function.
 */
#include "platform/kits/enemyai/EnemyAiTypes.h"

#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/enemyai/HitBox.h"
#include "platform/kits/enemyai/PatrolRoute.h"
#include "platform/kits/enemyai/SoldierAi.h"
#include "platform/kits/enemyai/ZombieAi.h"
#include "platform/kits/enemyai/awareness/AwarenessCommands.h"
#include "platform/kits/enemyai/awareness/AwarenessIndicator.h"
#include "platform/kits/enemyai/awareness/BeingSeenWarning.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"

namespace rl {

void registerEnemyAiTypes() {
    // The returned types are dropped; the calls are made for the registration they bring about. A
    // new component of this kit needs its own line here.
    EnemyHealth::staticType();
    HitBox::staticType();
    SoldierAi::staticType();
    ZombieAi::staticType();
    PatrolRoute::staticType();
    EnemyAwareness::staticType();
    AwarenessIndicator::staticType();
    BeingSeenWarning::staticType();
    registerAwarenessCommands();
}

} // namespace rl
