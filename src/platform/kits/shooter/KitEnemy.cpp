/*
 * Finds fighters in two ways: by scanning the world's live components for living enemies, and by
 * climbing from a struck object to whatever takes its damage.
 */
#include "platform/kits/shooter/KitEnemy.h"

#include "platform/engine/World.h"
#include "platform/kits/shooter/DamageReceiver.h"

namespace rl {

std::vector<KitEnemy*> livingEnemies(const World& world) {
    std::vector<KitEnemy*> out;
    for (Component* c : world.liveComponents()) {
        if (!c || c->destroyPending()) continue;
        auto* enemy = dynamic_cast<KitEnemy*>(c);
        if (enemy && enemy->enemyAlive() && c->gameObject().activeInHierarchy()) out.push_back(enemy);
    }
    return out;
}

DamageReceiver* findDamageReceiver(const GameObject& hit) {
    // The climb starts at the struck object itself, so a receiver on a hit box wins over one on
    // its parent.
    for (const GameObject* o = &hit; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->destroyPending()) continue;
            if (auto* r = dynamic_cast<DamageReceiver*>(c.get())) return r;
        }
    }
    return nullptr;
}

} // namespace rl
