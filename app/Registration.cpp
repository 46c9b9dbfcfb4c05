#include "Registration.h"

#include "demo/DemoComponents.h"

namespace rl::app {

void registerAllTypes() {
    demo::registerDemoTypes();
}

} // namespace rl::app
