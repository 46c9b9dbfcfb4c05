#include "levelplay/objectives/EnemyAlertness.h"

#include "platform/engine/GameObject.h"
#include "platform/kits/enemyai/SoldierAi.h"
#include "platform/kits/enemyai/ZombieAi.h"

namespace ridgeline {

bool hasNoticedPlayer(const rl::GameObject& enemy) {
    if (const auto* soldier = enemy.getComponent<rl::SoldierAi>()) return soldier->state != rl::SoldierState::Patrol;
    if (const auto* zombie = enemy.getComponent<rl::ZombieAi>()) return zombie->state != rl::ZombieState::Wander;
    return false;
}

} // namespace ridgeline
