#pragma once
//   { "type": "ScopeTouchControls", "weapons": "/Actors/Player/FPS Weapons",
//     "zoom": ["Zoom In", "Zoom Out"], "steady": ["Hold Breath"] }      on "GameControllerUi/Scope Touch Controls"
//
// The touch controls that belong to a scope, up only while the player looks
// through one: `zoom` (the +/- steps) when the rifle has more than one zoom
// step, `steady` (holding breath) whenever he is scoped. Each control keeps
// its own TouchOnly, so a desktop player never sees them; taking a control
// down lets go of whatever it held. A breath held by a tap (a toggled
// TouchHoldButton: the other thumb fires) is let go once it gives out, as a
// player lets go of the key, so it is not taken again after the recovery.
#include <vector>

#include "platform/reflect/ComponentType.h"

namespace rl {

class ScopeTouchControls : public Component {
    RL_COMPONENT(ScopeTouchControls)
public:
    Ref<GameObject> weapons; // "FPS Weapons"
    std::vector<Ref<GameObject>> zoom;
    std::vector<Ref<GameObject>> steady;

    static void reflect(TypeBuilder<ScopeTouchControls>& t);

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    void show(bool zoomShown, bool steadyShown);
};

} // namespace rl
