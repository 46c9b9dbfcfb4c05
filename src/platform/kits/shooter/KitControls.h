#pragma once
// The shooter kit's controls: the engine's standard first-person action map
// (keys, mouse, pad and on-screen touch controls alike), plus mouse1 as a
// second aim button and a run button (left shift).
// Number keys and the wheel pick weapons directly and are read as they are.
#include "platform/input/ActionMap.h"

namespace rl {

const ActionMap& kitControls();

} // namespace rl
