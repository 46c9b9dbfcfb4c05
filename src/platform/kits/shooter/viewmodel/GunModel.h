#pragma once
//   { "type": "GunModel", "frame": "BoltSniper", "furniture": "#4A5530", "metal": "#3A3E44" }
// A weapon's first-person model built from its class (GunParts.h) when it is
// first taken out: one mesh per part under a "Gun Parts" child, metal with the
// metal surface, furniture in the weapon's colour, a lens that catches the
// sky. The plain stand-in boxes the content carries (children with nothing
// but a mesh) are put away; the muzzle and anything else stay. The muzzle
// child's place sets the gun's length.
#include "platform/engine/Color.h"
#include "platform/kits/shooter/viewmodel/GunParts.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class GunModel : public Component {
    RL_COMPONENT(GunModel)
public:
    GunFrame frame = GunFrame::AssaultRifle;
    Color furniture{0.24f, 0.25f, 0.27f, 1.0f};
    Color metal{0.42f, 0.44f, 0.47f, 1.0f};
    bool suppressed = false;

    // Builds the parts unless they are there already (a copy carries them).
    void Build();

    static void reflect(TypeBuilder<GunModel>& t);

protected:
    void onCreate() override { Build(); }
};

} // namespace rl
