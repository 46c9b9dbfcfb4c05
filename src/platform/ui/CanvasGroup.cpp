/*
 * Defines the CanvasGroup and RectMask components, whose members are inline.
 */
#include "platform/ui/CanvasGroup.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(CanvasGroup)
RL_DEFINE_COMPONENT(RectMask)

} // namespace rl::ui
