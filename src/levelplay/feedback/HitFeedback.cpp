/*
 * Polls the combat log on each update and turns the new events into at most one sound and a fading
 * marker. seen_ is the place reached in the log, set at creation so that earlier events stay
 * silent. kill_ is the marker's strength, written to its group alpha at the end of each update.
 */
#include "levelplay/feedback/HitFeedback.h"

#include "levelplay/feedback/Fade.h"
#include "levelplay/feedback/FeedbackSounds.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/CombatLog.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(HitFeedback)

void HitFeedback::reflect(rl::TypeBuilder<HitFeedback>& t) {
    t.field("killMarker", &HitFeedback::killMarker)
        .field("seconds", &HitFeedback::seconds)
        .field("hitSound", &HitFeedback::hitSound)
        .field("killSound", &HitFeedback::killSound);
}

void HitFeedback::onCreate() {
    seen_ = rl::CombatLog::latestSerial();
    setGroupAlpha(killMarker.get(), 0.0f);
}

void HitFeedback::onUpdate() {
    bool hit = false;
    bool killed = false;
    // Several hits in one update fold into one flag, so they make one sound.
    for (const rl::CombatEvent& e : rl::CombatLog::since(seen_)) {
        hit = hit || e.kind == rl::CombatEvent::Kind::EnemyHit;
        killed = killed || e.kind == rl::CombatEvent::Kind::EnemyKilled;
    }
    // The kill's chime stands for the hit that made it.
    if (killed) {
        // A kill during the fade starts it again from full strength.
        kill_ = 1.0f;
        playFeedbackSound(killSound);
    } else {
        kill_ = fadeStep(kill_, gameObject().world()->time().deltaTime, seconds);
        if (hit) playFeedbackSound(hitSound);
    }
    setGroupAlpha(killMarker.get(), kill_);
}

} // namespace ridgeline
