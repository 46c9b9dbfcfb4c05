#pragma once
// { "type": "PlayMouseCapture", "level": "/Game/GameController" }
//
// Asks for the mouse to be captured for looking while the level is in play
// (PlayPhase.h) and lets it go otherwise: on the pause and end screens,
// during the drone shot and the loading screen, and when the level is left.
// The app holds it back on its own under the console, a full-screen ad and
// a window without focus (Input::mouseCaptured).
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class GameController;

class PlayMouseCapture : public rl::Component {
    RL_COMPONENT(PlayMouseCapture)
public:
    rl::Ref<GameController> level;

    static void reflect(rl::TypeBuilder<PlayMouseCapture>& t) { t.field("level", &PlayMouseCapture::level); }

protected:
    // Late, so a pause or an end screen opened this frame lets go at once.
    void onLateUpdate() override;
    void onDisable() override;
};

} // namespace ridgeline
