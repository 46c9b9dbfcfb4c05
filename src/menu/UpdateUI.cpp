/*
 * Fills the menu's labels, images and slider from the settings store: a population reads its keys,
 * formats the values and writes them through references that may be unset. The pending-reward text
 * comes from the live GameQuests component instead, once at once and once more from a routine. The
 * typewriter is a routine of the same component, so stopping all routines ends both.
 */
#include "menu/UpdateUI.h"

#include "menu/NamedCalls.h"
#include "menu/StatText.h"
#include "platform/engine/NumberFormat.h"
#include "platform/store/Prefs.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(UpdateUI)

namespace {

constexpr std::string_view kQuestsType = "GameQuests";

void show(const rl::Ref<rl::ui::Text>& label, const std::string& text) {
    if (rl::ui::Text* t = label.get()) t->text = text;
}

std::string storedInt(std::string_view key) { return std::to_string(rl::prefs().getInt(key, 0)); }

std::string storedAccuracy() { return accuracyText(rl::prefs().getFloat(StaticKey::ShotAccuracy, 0.0f)); }

std::string storedPlayTime() { return playTimeText(rl::prefs().getInt(StaticKey::GamePlayTime, 0)); }

// The music flag goes through here too, so it shares the sound flag's default.
void tintFlag(const rl::Ref<rl::ui::Image>& image, std::string_view key, const rl::Color& on, const rl::Color& off) {
    if (rl::ui::Image* i = image.get()) i->color = readFlag(key, StoredDefaults::SoundFlag) ? on : off;
}

// Byte length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
    // Tested from high to low: 0xF0 to 0xF7 gives 4, 0xE0 to 0xEF gives 3, 0xC0 to 0xDF gives 2.
    // All other bytes give 1 and none gives 0, so a loop stepping by the result moves on even
    // through malformed text.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

void UpdateUI::onCreate() {
    // The first one created takes the role; a later one gets it only if the reference tests false
    // by then.
    if (!instance) instance = this;
}

void UpdateUI::GameTopBarUI() {
    show(topBarCashText, storedInt(StaticKey::Cash));
    show(topBarMedalText, storedInt(StaticKey::Medal));
}

void UpdateUI::GameMenuScreenUI() {
    showPendingReward();
    // Started by name: this string has to match the name the routine is registered under.
    startRoutine("UpdatingPendingReward");
}

void UpdateUI::showPendingReward() {
    // GameQuests also shows or hides the badge itself.
    if (std::optional<std::string> pending = queryIfPresent(kQuestsType, "CalculatePendingReward")) {
        show(menuClaimRewardText, *pending);
    }
}

rl::Routine UpdateUI::UpdatingPendingReward() {
    co_await rl::waitSeconds(kPendingRewardDelay);
    showPendingReward();
}

void UpdateUI::GamePlayerScreenUI() {
    show(kills, storedInt(StaticKey::TotalEnemyKillShot));
    show(headShot, storedInt(StaticKey::TotalEnemyKillHeadShot));
    show(accuracy, storedAccuracy());
    show(time, storedPlayTime());
}

void UpdateUI::GameScoreScreenUI() {
    show(scoreTotalKillsText, storedInt(StaticKey::TotalEnemyKillShot));
    show(scoreTotalHeadShotsText, storedInt(StaticKey::TotalEnemyKillHeadShot));
    show(scoreOverallAccuracyText, storedAccuracy());
    show(scoreLongestShotDistanceText, rl::fmt::general(rl::prefs().getFloat(StaticKey::LongestShot, 0.0f)));
    show(scoreTotalTimePlayedText, storedPlayTime());
}

void UpdateUI::GameSettingScreenUI() {
    tintFlag(soundOnOff, StaticKey::SoundOnOff, buttonActiveColor, buttonDeactiveColor);
    tintFlag(musicOnOff, StaticKey::MusicOnOff, buttonActiveColor, buttonDeactiveColor);
    // Shown, not chosen: the slider's listeners would store the value again.
    if (rl::ui::Slider* slider = aimSensitivity.get()) {
        slider->setValueWithoutNotify(rl::prefs().getFloat(StaticKey::AIMSensitivity, StoredDefaults::AIMSensitivity));
    }
}

// Takes the message by value because the routine goes on reading it after each wait, when the
// caller's string may be gone.
rl::Routine UpdateUI::typeMyMessage(std::string _message, bool isLocked) {
    (void)isLocked;
    if (rl::ui::Text* label = gunDescription.get()) label->text.clear();
    // One character per step. A character outside the 16-bit range counts as
    // two units of time, as it would in a 16-bit text.
    for (std::size_t i = 0; i < _message.size();) {
        // Capped at the bytes left, so a sequence cut off at the end is appended as far as it
        // goes. An "é" (0xC3 0xA9) gives n = 2 and appears in one step.
        const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(_message[i])), _message.size() - i);
        // Looked up again on each step, since the label may disappear during a wait; the routine
        // then runs on without writing.
        if (rl::ui::Text* label = gunDescription.get()) label->text.append(_message, i, n);
        i += n;
        co_await rl::waitSeconds(kTypewriterStep);
        if (n == 4) co_await rl::waitSeconds(kTypewriterStep);
    }
}

} // namespace ridgeline
