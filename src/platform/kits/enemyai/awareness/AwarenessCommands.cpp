/*
 * Adds two read-only console queries to the shared command table, one for a single enemy's
 * awareness and one for the world's count of alerted enemies.
 */
#include "platform/kits/enemyai/awareness/AwarenessCommands.h"

#include <string>

#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"

namespace rl {

namespace {

Reply enemyState(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    GameObject& object = ctx.object(args[0]);
    // The search climbs through the parents, so the path of an enemy's child object works too.
    const EnemyAwareness* a = awarenessOf(object);
    if (!a) throw CommandError("\"" + object.name() + "\" is no enemy with an awareness (EnemyAwareness)");
    // Must come before the state, which may still read Alerted on an enemy that has died.
    if (!a->enemyLives()) return Reply::output("dead");
    return Reply::output(std::string(awarenessWord(a->state)));
}

Reply enemiesAlerted(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return Reply::output(std::to_string(alertedEnemyCount(ctx.world())));
}

} // namespace

void registerAwarenessCommands() {
    CommandTable& table = CommandTable::shared();
    table.add("enemy.state", "enemy.state PATH", enemyState);
    table.add("enemies.alerted", "enemies.alerted", enemiesAlerted);
}

} // namespace rl
