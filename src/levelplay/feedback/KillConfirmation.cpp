/*
 * Shows a timed text for kills read from the combat log. Each accepted kill rewrites the label and
 * refills left_, the countdown, and the alpha is then worked out from that countdown alone. When
 * one update brings several kills, the last one's distance stays on the label.
 */
#include "levelplay/feedback/KillConfirmation.h"

#include <algorithm>
#include <cmath>

#include "levelplay/feedback/Fade.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/CombatLog.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(KillConfirmation)

void KillConfirmation::reflect(rl::TypeBuilder<KillConfirmation>& t) {
    t.field("label", &KillConfirmation::label)
        .field("format", &KillConfirmation::format)
        .field("headShotBody", &KillConfirmation::headShotBody)
        .field("seconds", &KillConfirmation::seconds);
}

std::string KillConfirmation::textFor(float distance) const {
    // Negative distances count as 0, and halves round up: 186.5 gives 187.
    const std::string metres = std::to_string(std::lround(std::max(0.0f, distance)));
    std::string text = format;
    const std::string slot = "{distance}";
    // Only the first slot is filled; a format without one is shown as it stands.
    if (const auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), metres);
    return text;
}

void KillConfirmation::onCreate() {
    seen_ = rl::CombatLog::latestSerial();
    setGroupAlpha(&gameObject(), 0.0f);
}

void KillConfirmation::onUpdate() {
    for (const rl::CombatEvent& e : rl::CombatLog::since(seen_)) {
        if (e.kind != rl::CombatEvent::Kind::EnemyKilled || e.hitBody == headShotBody) continue;
        if (rl::ui::Text* text = label.get()) text->text = textFor(e.distance);
        left_ = seconds;
    }
    left_ = std::max(0.0f, left_ - gameObject().world()->time().deltaTime);
    // With seconds at 1.6 the fade takes about 0.53 s, so alpha holds at 1 until left_ drops below
    // that. The floor avoids a division by zero when seconds is 0.
    const float fadeSeconds = std::max(seconds / 3.0f, 1e-3f);
    shown_ = std::min(1.0f, left_ / fadeSeconds);
    setGroupAlpha(&gameObject(), shown_);
}

} // namespace ridgeline
