#pragma once
// Writes the first-run values once per install, on its first frame. Later runs
// find GameFirstRun set and keep whatever the game has stored since.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class FirstRunSetup : public rl::Component {
    RL_COMPONENT(FirstRunSetup)
public:
    void CreateGameDefaults();

    static void reflect(rl::TypeBuilder<FirstRunSetup>& t) {
        t.op("CreateGameDefaults", &FirstRunSetup::CreateGameDefaults);
    }

protected:
    void onStart() override;
};

} // namespace ridgeline
