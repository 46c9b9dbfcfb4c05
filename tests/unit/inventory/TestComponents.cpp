/*
 * Defines the components ShowCounter and AdsManager once for this test binary.
 */
#include "InventoryFixture.h"

namespace ridgeline::test {

RL_DEFINE_COMPONENT(ShowCounter)
RL_DEFINE_COMPONENT(AdsManager)

} // namespace ridgeline::test
