/*
 * Watches the level's clock and, while it runs low, recolours its label and plays a sound for each
 * second. warning_ remembers the previous update, so entering and leaving the range are each
 * handled once. The label itself is borrowed from the controller on each update.
 */
#include "levelplay/feedback/LowTimeWarning.h"

#include <cmath>

#include "levelplay/GameController.h"
#include "levelplay/feedback/FeedbackSounds.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(LowTimeWarning)

void LowTimeWarning::reflect(rl::TypeBuilder<LowTimeWarning>& t) {
    t.field("level", &LowTimeWarning::level)
        .field("warnBelow", &LowTimeWarning::warnBelow)
        .field("warningColor", &LowTimeWarning::warningColor)
        .field("sound", &LowTimeWarning::sound);
}

void LowTimeWarning::onUpdate() {
    const GameController* controller = level.get();
    rl::ui::Text* clock = controller ? controller->levelTimeText.get() : nullptr;
    if (!clock) return;
    const float left = controller->levelTime;
    const bool warn = controller->runUpdate && left > 0.0f && left <= warnBelow;
    if (warn && !warning_) {
        // Saved on entry only: later the label already holds warningColor, which would be taken
        // for its own.
        normal_ = clock->color;
        lastSecond_ = -1;
    }
    if (!warn && warning_) clock->color = normal_;
    warning_ = warn;
    if (!warn) return;
    clock->color = warningColor;
    // A tick as each second begins: 10, 9, ... 1 left.
    const long second = static_cast<long>(std::ceil(left));
    // With 9.3 left the ceiling is 10, and the next tick comes at 9.0. The -1 set on entry lets
    // the first tick through at once.
    if (second != lastSecond_) {
        lastSecond_ = second;
        playFeedbackSound(sound);
    }
}

} // namespace ridgeline
