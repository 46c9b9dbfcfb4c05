#include "InventoryFixture.h"

namespace ridgeline::test {

RL_DEFINE_COMPONENT(Menu)
RL_DEFINE_COMPONENT(UpdateUI)

} // namespace ridgeline::test
