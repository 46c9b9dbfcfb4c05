#pragma once
// The dead fall and stay: an object without a death animation tips over
// backwards, easing in, over `seconds` of scaled time.
#include "platform/engine/Routine.h"

namespace rl {

class GameObject;

// Run as a routine of a component on `object`, so it ends with the object.
Routine fallOver(GameObject& object, float seconds);

} // namespace rl
