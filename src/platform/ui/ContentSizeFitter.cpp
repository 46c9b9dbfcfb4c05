/*
 * Defines the ContentSizeFitter component, whose members are all inline.
 */
#include "platform/ui/ContentSizeFitter.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(ContentSizeFitter)

} // namespace rl::ui
