/*
 * Reports whether an enemy's awareness state is Alerted; an enemy without awareness counts as not
 * having noticed.
 */
#include "levelplay/objectives/EnemyAlertness.h"

#include "platform/engine/GameObject.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"

namespace ridgeline {

bool hasNoticedPlayer(const rl::GameObject& enemy) {
    const rl::EnemyAwareness* awareness = rl::awarenessOf(enemy);
    return awareness && awareness->state == rl::Awareness::Alerted;
}

} // namespace ridgeline
