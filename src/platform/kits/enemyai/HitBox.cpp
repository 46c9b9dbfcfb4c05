/*
 * Passes shots and blasts that strike one body part to the EnemyHealth found by walking up from
 * this object through its parents. The walk is made anew on each call, and a box with no such
 * ancestor ignores damage and is no living target.
 */
#include "platform/kits/enemyai/HitBox.h"

#include "platform/engine/GameObject.h"
#include "platform/kits/enemyai/EnemyHealth.h"

namespace rl {

RL_DEFINE_COMPONENT(HitBox)

EnemyHealth* HitBox::health() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* h = o->getComponent<EnemyHealth>()) return h;
    }
    return nullptr;
}

bool HitBox::livingTarget() const {
    const EnemyHealth* h = health();
    return h && h->alive;
}

void HitBox::takeShot(const ShotHit& hit) {
    if (EnemyHealth* h = health()) h->takeHit(*this, hit);
}

bool HitBox::wouldKill(const ShotHit& hit) const {
    const EnemyHealth* h = health();
    // Has to stay the same sum as in EnemyHealth::takeHit, or the forecast and the real hit would
    // disagree.
    return h && h->alive && h->health - hit.damage * damageMultiplier <= 0.0f;
}

void HitBox::takeBlast(float damage, const glm::vec3&, const std::optional<std::string>& killer) {
    if (EnemyHealth* h = health()) h->takeBlastDamage(damage, killer);
}

KitEnemy* HitBox::owner() const { return health(); }

} // namespace rl
