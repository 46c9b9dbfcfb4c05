/*
 * Defines the AdsManager component once for the files including QuestFixture.h.
 */
#include "QuestFixture.h"

namespace ridgeline::test {

RL_DEFINE_COMPONENT(AdsManager)

} // namespace ridgeline::test
