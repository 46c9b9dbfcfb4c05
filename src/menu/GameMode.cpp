/*
 * Fills the mode panel and handles its clicks. Every button shares one handler, which learns the
 * pressed position from selectedIndex, stores it and moves on to the story panel.
 */
#include "menu/GameMode.h"

#include "menu/ChoiceButtons.h"
#include "menu/Menu.h"
#include "menu/UpdateUI.h"
#include "platform/store/Prefs.h"
#include "progress/GameData.h"
#include "progress/StaticKey.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(GameMode)

void GameMode::onCreate() {
    // The first one created keeps the role; later ones leave it alone.
    if (!instance) instance = this;
}

void GameMode::CreatGameModeButton() {
    UpdateUI* ui = UpdateUI::instance.get();
    const GameData* data = GameData::instance.get();
    // Without the UI, the catalog or the template and its container, no button is made and the
    // panel is not refreshed.
    if (!ui || !data || !ui->modeRef || !ui->modeContent) return;
    for (std::size_t i = 0; i < data->allModeInformation.size(); ++i) {
        const Mode::ModeInformation& mode = data->allModeInformation[i];
        addChoiceButton(*ui->modeRef, *ui->modeContent, static_cast<int>(i),
                        {mode.modeName, mode.modeImage, mode.lockStatus}, [this] { ModeButtonClicked(); }, *this);
    }
    ui->GameModeScreenUI();
}

void GameMode::ModeButtonClicked() {
    playChoiceClick();
    const std::optional<int> mode = selectedIndex();
    // A selected object without a number for a name leaves the stored mode and the screen
    // unchanged.
    if (!mode) return;
    rl::prefs().setInt(StaticKey::LastModeIndex, *mode);
    if (Menu* menu = Menu::instance.get()) menu->GoToStoryScreen();
}

} // namespace ridgeline
