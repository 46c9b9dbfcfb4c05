// The navigator's settings and player-profile operations.
#include "menu/Menu.h"
#include "menu/MenuSound.h"
#include "menu/UpdateUI.h"
#include "platform/store/Prefs.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

namespace {

// Slider values close to either end snap to it: 0.07 is stored as 0 and 0.95 as 1. The comparisons
// are strict, so the two limits themselves are stored unchanged.
constexpr float kSnapLow = 0.1f;
constexpr float kSnapHigh = 0.9f;

void refreshSettings() {
    if (UpdateUI* ui = UpdateUI::instance.get()) ui->GameSettingScreenUI();
}

// The value is stored before the refresh, so the settings panel is refilled with the new choice
// already in the store.
void storeChoice(std::string_view key, int value) {
    menusound::playClick();
    rl::prefs().setInt(key, value);
    refreshSettings();
}

} // namespace

void Menu::SoundOnOffButtonClicked() {
    // The UI volume flag, not SoundOnOff, decides which way the switch turns. All three flags then
    // receive the same new value, so they agree after a press even if they differed before.
    const bool on = readFlag(StaticKey::GlobalUISoundsVolume, StoredDefaults::SoundFlag);
    // The click sounds at the volume in force before the switch.
    menusound::playClick();
    const bool nowOn = !on;
    writeFlag(StaticKey::SoundOnOff, nowOn);
    menusound::setEffectsAndUiVolume(nowOn);
    writeFlag(StaticKey::GlobalSoundsVolume, nowOn);
    writeFlag(StaticKey::GlobalUISoundsVolume, nowOn);
    refreshSettings();
}

void Menu::MusicOnOffButtonClicked() {
    const bool on = readFlag(StaticKey::GlobalMusicVolume, StoredDefaults::SoundFlag);
    menusound::playClick();
    writeFlag(StaticKey::MusicOnOff, !on);
    menusound::setMusicVolume(!on);
    writeFlag(StaticKey::GlobalMusicVolume, !on);
    refreshSettings();
}

void Menu::AutoFireOnButtonClicked() { storeChoice(StaticKey::AutoFireOnOff, 1); }
void Menu::AutoFireOffButtonClicked() { storeChoice(StaticKey::AutoFireOnOff, 0); }
void Menu::GraphicHighButtonClicked() { storeChoice(StaticKey::GraphicHighLow, 1); }
void Menu::GraphicLowButtonClicked() { storeChoice(StaticKey::GraphicHighLow, 0); }

void Menu::AIMSensitivityButtonClicked(float val) {
    if (val < kSnapLow) val = 0.0f;
    if (val > kSnapHigh) val = 1.0f;
    rl::prefs().setFloat(StaticKey::AIMSensitivity, val);
    refreshSettings();
}

// Numbers count from 1 and list positions from 0: 2 activates entry 1 and deactivates entries 0
// and 2, in both lists. Other numbers change nothing, and entries past the third are never
// touched.
void Menu::ChangeCharater(int i) {
    if (i < 1 || i > 3) return;
    const std::size_t chosen = static_cast<std::size_t>(i - 1);
    for (const auto* list : {&Charaters, &btns}) {
        for (std::size_t k = 0; k < list->size() && k < 3; ++k) {
            if (rl::GameObject* o = (*list)[k].get()) o->setActive(k == chosen);
        }
    }
}

void Menu::UpdatePlayerInfo(std::string name) {
    rl::prefs().setString(StaticKey::PlayerName, name);
    UpdatePlayerUI();
}

// The index is stored as given; its range is checked in UpdatePlayerUI, when it is read back.
void Menu::UpdatePlayerInfo(int index) {
    rl::prefs().setInt(StaticKey::PlayerImage, index);
    UpdatePlayerUI();
}

// The name is written before the picture's range check, so an index without a picture still lets
// the label update.
void Menu::UpdatePlayerUI() {
    const rl::SettingsStore& store = rl::prefs();
    if (rl::ui::Text* label = playerName.get()) label->text = store.getString(StaticKey::PlayerName, StoredDefaults::PlayerName);
    const int picture = store.getInt(StaticKey::PlayerImage, 0);
    // A stored position that names no picture leaves the pictures as they are.
    if (picture < 0 || picture >= static_cast<int>(playerSprite.size())) return;
    const std::string& sprite = playerSprite[static_cast<std::size_t>(picture)];
    if (rl::ui::Image* image = playerImage.get()) image->sprite = sprite;
    if (rl::ui::Image* image = playerImageUI.get()) image->sprite = sprite;
}

} // namespace ridgeline
