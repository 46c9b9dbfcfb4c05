#pragma once
// An enemy character of either kit, as the player's side sees it: alive or
// not, where a marksman aims, and the object that stands for it. The enemy-AI
// kit's EnemyHealth and the shooter kit's ShooterNpc implement it, so the
// console and the bot count and hunt both kinds alike.
#include <vector>

#include <glm/vec3.hpp>

namespace rl {

class GameObject;
class World;

class KitEnemy {
public:
    virtual bool enemyAlive() const = 0;
    // The head's centre in the world: the one-shot aim point.
    virtual glm::vec3 headPoint() const = 0;
    // The middle of the chest: the easier aim point.
    virtual glm::vec3 chestPoint() const = 0;
    virtual GameObject& enemyObject() const = 0;

protected:
    ~KitEnemy() = default;
};

// Living enemies of the world (in creation order) whose objects are active.
std::vector<KitEnemy*> livingEnemies(const World& world);

} // namespace rl
