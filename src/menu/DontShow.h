#pragma once
// Hides the object it sits on as soon as it runs (its first frame): for
// panel parts that are kept in a scene but not shown on this platform.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class DontShow : public rl::Component {
    RL_COMPONENT(DontShow)
public:
    static void reflect(rl::TypeBuilder<DontShow>&) {}

protected:
    void onStart() override;
};

} // namespace ridgeline
