/*
 * Puts the line that matches the level's loss reason on the Text of the same object whenever the
 * component is enabled. The reason is read at that moment and not refreshed later, so the loss
 * must be recorded before the screen opens.
 */
#include "levelplay/objectives/FailReasonText.h"

#include "levelplay/objectives/ObjectiveSet.h"
#include "platform/ui/Text.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(FailReasonText)

void FailReasonText::reflect(rl::TypeBuilder<FailReasonText>& t) {
    t.field("timeUp", &FailReasonText::timeUp)
        .field("playerKilled", &FailReasonText::playerKilled)
        .field("bodyShot", &FailReasonText::bodyShot)
        .field("targetEscaped", &FailReasonText::targetEscaped)
        .field("bomberReached", &FailReasonText::bomberReached)
        .field("unknown", &FailReasonText::unknown);
}

void FailReasonText::onEnable() {
    auto* label = gameObject().getComponent<rl::ui::Text>();
    if (!label) return;
    const ObjectiveSet* set = ObjectiveSet::find();
    // With no set in the world the reason counts as None and the label gets `unknown`. There is no
    // default case: a new LossReason leaves the old text standing until it has a case here.
    switch (set ? set->lossReason() : rules::LossReason::None) {
    case rules::LossReason::TimeUp: label->text = timeUp; break;
    case rules::LossReason::PlayerKilled: label->text = playerKilled; break;
    case rules::LossReason::BodyShot: label->text = bodyShot; break;
    case rules::LossReason::TargetEscaped: label->text = targetEscaped; break;
    case rules::LossReason::BomberReached: label->text = bomberReached; break;
    case rules::LossReason::None: label->text = unknown; break;
    }
}

} // namespace ridgeline
