/*
 * Runs a grenade's life as one routine started on creation: wait out the fuse, blast, linger, then
 * destroy the object.
 */
#include "platform/kits/shooter/Grenade.h"

#include "platform/engine/World.h"
#include "platform/kits/shooter/Explosion.h"
#include "platform/physics/Rigidbody.h"

namespace rl {

RL_DEFINE_COMPONENT(Grenade)

void Grenade::reflect(TypeBuilder<Grenade>& t) {
    t.field("fuseSeconds", &Grenade::fuseSeconds)
        .field("radius", &Grenade::radius)
        .field("damage", &Grenade::damage)
        .field("lingerSeconds", &Grenade::lingerSeconds)
        .field("blastEffect", &Grenade::blastEffect)
        .field("model", &Grenade::model);
}

void Grenade::onCreate() { startRoutine(fuse()); }

Routine Grenade::fuse() {
    co_await waitSeconds(fuseSeconds);
    blast();
    // The effect is a child of this object and would vanish with it, so the object must outlast
    // the blast.
    co_await waitSeconds(lingerSeconds);
    destroy(gameObject());
}

void Grenade::blast() {
    exploded_ = true;
    // The effect stays where the blast was, upright, whatever the body did.
    if (auto* body = gameObject().getComponent<Rigidbody>()) body->setEnabled(false);
    gameObject().setRotation(glm::quat(1, 0, 0, 0));
    // Model and effect may both be unset; the damage is dealt either way.
    if (GameObject* m = model.get()) m->setActive(false);
    if (GameObject* fx = blastEffect.get()) fx->setActive(true);
    // The thrower is read only now, so it can be set after creation as long as the fuse is still
    // running.
    explode(gameObject().position(), radius, damage, thrower);
}

} // namespace rl
