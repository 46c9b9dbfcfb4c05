#include "Registration.h"

#include "demo/DemoComponents.h"
#include "platform/anim/AnimationTypes.h"
#include "progress/ProgressTypes.h"

namespace rl::app {

void registerAllTypes() {
    demo::registerDemoTypes();
    registerAnimationTypes();
    ridgeline::registerProgressTypes();
}

} // namespace rl::app
