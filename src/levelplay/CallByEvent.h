#pragma once
// The end-of-cut-shot handler: the drone animations' last event calls
// EndDrownShot here (animation events call operations on the animated
// object), and it hands over to the level controller.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class CallByEvent : public rl::Component {
    RL_COMPONENT(CallByEvent)
public:
    // EndDrownShot on the first GameController found in the scene.
    void EndDrownShot();

    static void reflect(rl::TypeBuilder<CallByEvent>& t) { t.op("EndDrownShot", &CallByEvent::EndDrownShot); }
};

} // namespace ridgeline
