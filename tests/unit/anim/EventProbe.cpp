#include "EventProbe.h"

namespace rl::test {

RL_DEFINE_COMPONENT(EventProbe)

} // namespace rl::test
