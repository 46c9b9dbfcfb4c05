/*
 * Fills the story panel and handles clicks on stories and missions. A story click stores its
 * position and opens the mission screen; a mission click reads that stored story back to decide
 * where to save its own choice, then passes on to the menu. The story therefore has to be stored
 * before a mission is picked.
 */
#include "menu/GameStoryAndMission.h"

#include "menu/ChoiceButtons.h"
#include "menu/Menu.h"
#include "menu/UpdateUI.h"
#include "platform/store/Prefs.h"
#include "progress/GameData.h"
#include "progress/StaticKey.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(GameStoryAndMission)

void GameStoryAndMission::onCreate() {
    if (!instance) instance = this;
}

void GameStoryAndMission::CreatGameModeButton() {
    UpdateUI* ui = UpdateUI::instance.get();
    const GameData* data = GameData::instance.get();
    if (!ui || !data || !ui->storyRef || !ui->storyContent) return;
    for (std::size_t i = 0; i < data->allStoryInformation.size(); ++i) {
        const Story::StoryInformation& story = data->allStoryInformation[i];
        // The list position i becomes the button's name, so reordering the catalog changes which
        // story a stored index means.
        addChoiceButton(*ui->storyRef, *ui->storyContent, static_cast<int>(i),
                        {story.storyName, story.storyImage, story.lockStatus}, [this] { StoryButtonClicked(); }, *this);
    }
    ui->GameStoryScreenUI();
}

void GameStoryAndMission::StoryButtonClicked() {
    playChoiceClick();
    const std::optional<int> story = selectedIndex();
    if (!story) return;
    rl::prefs().setInt(StaticKey::LastStoryIndex, *story);
    if (Menu* menu = Menu::instance.get()) menu->GoToMissionScreen();
}

void GameStoryAndMission::LevelButtonClicked() {
    playChoiceClick();
    const std::optional<int> mission = selectedIndex();
    if (!mission) return;
    rl::SettingsStore& store = rl::prefs();
    // Story 0 is assumed when none has been stored.
    const int story = store.getInt(StaticKey::LastStoryIndex, 0);
    // The key depends on the story, so each story remembers its own last mission.
    store.setInt(StaticKey::lastMissionIndexOf(story), *mission);
    if (Menu* menu = Menu::instance.get()) menu->GamePlayButtonClicked();
}

} // namespace ridgeline
