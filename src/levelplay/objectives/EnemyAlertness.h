#pragma once
// Whether an enemy has been alerted to the player, as the objectives ask
// it: the one place that knows where the enemy AI keeps that (its
// EnemyAwareness), so the objectives include no AI header.
namespace rl {
class GameObject;
}

namespace ridgeline {

bool hasNoticedPlayer(const rl::GameObject& enemy);

} // namespace ridgeline
