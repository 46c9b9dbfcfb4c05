/*
 * Switches its own object off at start.
 */
#include "menu/DontShow.h"

#include "platform/engine/GameObject.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(DontShow)

void DontShow::onStart() { gameObject().setActive(false); }

} // namespace ridgeline
