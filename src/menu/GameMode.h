#pragma once
// The mode panel's buttons, one per catalog mode, built once on the first
// frame from UpdateUI's modeRef template under modeContent. A mode button
// stores the chosen mode and opens the story panel. A locked mode shows its
// lock mark and takes no clicks. A scene singleton.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class GameMode : public rl::Component {
    RL_COMPONENT(GameMode)
public:
    static inline rl::Ref<GameMode> instance;

    void CreatGameModeButton();
    // LastModeIndex = the pressed button's position, then the story panel.
    void ModeButtonClicked();

    static void reflect(rl::TypeBuilder<GameMode>& t) {
        t.op("CreatGameModeButton", &GameMode::CreatGameModeButton).op("ModeButtonClicked", &GameMode::ModeButtonClicked);
    }

protected:
    void onCreate() override;
    void onStart() override { CreatGameModeButton(); }
};

} // namespace ridgeline
