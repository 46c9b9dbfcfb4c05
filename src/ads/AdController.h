#pragma once
// Keeps the medium-rectangle ad on screen while its object is active: a
// screen that carries one shows the rectangle when it opens and hides it
// when it closes. Without a facade (or its first network) the failure is
// logged and nothing else happens.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class AdController : public rl::Component {
    RL_COMPONENT(AdController)
public:
    static void reflect(rl::TypeBuilder<AdController>&) {}

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace ridgeline
