#pragma once
// Whether an enemy has noticed the player, as the objectives ask it: the one
// place that knows how the enemy AI keeps that, so a richer awareness model
// changes this file only. Today a soldier that is searching (it heard a shot
// or was hit) or engaging has noticed him; a zombie once it hunts.
namespace rl {
class GameObject;
}

namespace ridgeline {

bool hasNoticedPlayer(const rl::GameObject& enemy);

} // namespace ridgeline
