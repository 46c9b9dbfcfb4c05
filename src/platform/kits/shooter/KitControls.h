#pragma once
// The shooter kit's controls: the engine's standard first-person action map
// (keys, mouse, pad and on-screen touch controls alike), plus mouse1 as a
// second aim button, a run button (left shift) and the weapon keys: 1 the
// primary, 2 the secondary, 3 the grenade, 4 bare hands. The game installs
// the player's bindings file over these defaults when it starts
// (content/settings/controls.json, see BindingsFile.h).
#include "platform/input/ActionMap.h"
#include "platform/input/BindingClashes.h"

namespace rl {

// The bindings in use: the installed ones, else the defaults.
const ActionMap& kitControls();
ActionMap defaultKitControls();
void useKitControls(ActionMap controls);
// Actions that never act at once and so may share an input.
const ExclusiveActions& kitExclusiveActions();

} // namespace rl
