/*
 * Asks for Animator's static type at boot, which registers it.
 */
#include "platform/anim/AnimationTypes.h"

#include "platform/anim/Animator.h"

namespace rl {

void registerAnimationTypes() { Animator::staticType(); }

} // namespace rl
