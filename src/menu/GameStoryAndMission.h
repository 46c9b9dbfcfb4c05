#pragma once
// The story panel's buttons (built once on the first frame from UpdateUI's
// storyRef template under storyContent; the same stories for every mode) and
// the handlers of the story and mission buttons. The mission buttons
// themselves are rebuilt by UpdateUI.GameMissionScreenUI each time the
// mission panel opens. A scene singleton.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class GameStoryAndMission : public rl::Component {
    RL_COMPONENT(GameStoryAndMission)
public:
    static inline rl::Ref<GameStoryAndMission> instance;

    // Builds the story buttons (the name is the game's own).
    void CreatGameModeButton();
    // LastStoryIndex = the pressed button's position, then the mission panel.
    void StoryButtonClicked();
    // Stores the pressed mission as the story's last mission and starts it.
    void LevelButtonClicked();

    static void reflect(rl::TypeBuilder<GameStoryAndMission>& t) {
        t.op("CreatGameModeButton", &GameStoryAndMission::CreatGameModeButton)
            .op("StoryButtonClicked", &GameStoryAndMission::StoryButtonClicked)
            .op("LevelButtonClicked", &GameStoryAndMission::LevelButtonClicked);
    }

protected:
    void onCreate() override;
    void onStart() override { CreatGameModeButton(); }
};

} // namespace ridgeline
