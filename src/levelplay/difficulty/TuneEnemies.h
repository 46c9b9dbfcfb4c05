#pragma once
// A mission's difficulty for the mode (progress/MissionDifficulty.h) laid
// over the enemies the level has just brought, once, before they first
// think: the templates stay as the kit ships them, so every mission starts
// from them.
namespace rl {
class GameObject;
class World;
}

namespace ridgeline {

namespace Mission {
struct ModeDifficulty;
}

// Sets every field the block gives on the enemy's awareness and behaviour.
void tuneEnemies(const Mission::ModeDifficulty& tuning, rl::GameObject& enemy);
// The same on every living enemy of the world.
void tuneEnemies(const Mission::ModeDifficulty& tuning, const rl::World& world);

} // namespace ridgeline
