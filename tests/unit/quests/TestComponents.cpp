#include "QuestFixture.h"

namespace ridgeline::test {

RL_DEFINE_COMPONENT(AdsManager)
RL_DEFINE_COMPONENT(UpdateUI)

} // namespace ridgeline::test
