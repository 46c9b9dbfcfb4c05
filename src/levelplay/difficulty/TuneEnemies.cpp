/*
 * Overwrites fields on enemies' components with a mission's tuning values. The world form calls
 * the single-enemy form for each living enemy, which tunes the components it finds and passes over
 * those the enemy lacks.
 */
#include "levelplay/difficulty/TuneEnemies.h"

#include "platform/engine/GameObject.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/enemyai/SoldierAi.h"
#include "platform/kits/enemyai/ZombieAi.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"
#include "progress/MissionDifficulty.h"

namespace ridgeline {

namespace {

// The field's present value goes in as the fallback, so an enemy keeps its own number where the
// tuning gives none.
void take(float& field, float tuned) { field = Mission::ModeDifficulty::orOwn(tuned, field); }

} // namespace

void tuneEnemies(const Mission::ModeDifficulty& tuning, rl::GameObject& enemy) {
    if (auto* health = enemy.getComponent<rl::EnemyHealth>()) take(health->health, tuning.health);
    if (rl::EnemyAwareness* a = rl::awarenessOf(enemy)) {
        take(a->reactionTime, tuning.reactionTime);
        take(a->noticeSeconds, tuning.noticeSeconds);
        take(a->sightRange, tuning.sightRange);
        take(a->hearingRadius, tuning.hearingRadius);
        take(a->voiceRadius, tuning.voiceRadius);
    }
    if (auto* soldier = enemy.getComponent<rl::SoldierAi>()) {
        take(soldier->accuracy, tuning.accuracy);
        take(soldier->damage, tuning.damage);
        take(soldier->burstPause, tuning.burstPause);
        take(soldier->walkSpeed, tuning.walkSpeed);
        take(soldier->runSpeed, tuning.runSpeed);
    }
    // Walk and run speed come from the same tuning values the soldier takes, so one block sets the
    // pace of both kinds; the harm they do is tuned apart, through attackDamage here and damage
    // above.
    if (auto* zombie = enemy.getComponent<rl::ZombieAi>()) {
        take(zombie->walkSpeed, tuning.walkSpeed);
        take(zombie->runSpeed, tuning.runSpeed);
        take(zombie->attackDamage, tuning.attackDamage);
    }
}

void tuneEnemies(const Mission::ModeDifficulty& tuning, const rl::World& world) {
    for (rl::KitEnemy* enemy : rl::livingEnemies(world)) tuneEnemies(tuning, enemy->enemyObject());
}

} // namespace ridgeline
