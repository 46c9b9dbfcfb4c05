#pragma once
// A thrown grenade: a body on its arc (its Rigidbody) that explodes when its
// fuse runs out, hurting by radius (see Explosion.h). The fuse starts when
// the grenade comes to life, which for a thrown copy is the throw.
//
//   { "type": "Grenade", "fuseSeconds": 3, "radius": 7, "damage": 160,
//     "blastEffect": "Blast" }
//
// blastEffect (a child, inactive until the blast) is shown at the blast: its
// particle bursts and sound play as it is enabled. The grenade removes itself
// a few seconds later.
#include <optional>
#include <string>

#include "platform/reflect/ComponentType.h"

namespace rl {

class Grenade : public Component {
    RL_COMPONENT(Grenade)
public:
    float fuseSeconds = 3.0f;
    float radius = 7.0f;
    float damage = 160.0f;
    float lingerSeconds = 3.0f; // the blast's smoke and sound, before the object goes
    Ref<GameObject> blastEffect;
    Ref<GameObject> model;      // hidden at the blast
    // Who threw it, for the reports of the deaths it causes (the player's
    // throws: kPlayerKiller); set by the throw, not by content.
    std::optional<std::string> thrower;

    bool exploded() const { return exploded_; }

    static void reflect(TypeBuilder<Grenade>& t);

protected:
    void onCreate() override;

private:
    Routine fuse();
    void blast();

    bool exploded_ = false;
};

} // namespace rl
