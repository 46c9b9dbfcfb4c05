#pragma once
// Registers the enemy-AI kit's component types so content can name them:
// EnemyHealth, HitBox, SoldierAi, ZombieAi, PatrolRoute, EnemyAwareness, AwarenessIndicator,
// BeingSeenWarning; and its console
// queries (enemy.state, enemies.alerted). The app calls it once at boot;
// calling again is harmless.
namespace rl {

void registerEnemyAiTypes();

} // namespace rl
