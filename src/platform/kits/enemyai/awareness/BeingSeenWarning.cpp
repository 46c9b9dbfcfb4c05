/*
 * Turns the strongest current sighting of the player into a HUD panel with two looks, watched and
 * spotted. Each sighting at or above showFrom pushes the hiding time back, and spotted_ remembers
 * the stronger look until the panel goes down.
 */
#include "platform/kits/enemyai/awareness/BeingSeenWarning.h"

#include "platform/engine/World.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"

namespace rl {

RL_DEFINE_COMPONENT(BeingSeenWarning)

void BeingSeenWarning::reflect(TypeBuilder<BeingSeenWarning>& t) {
    t.field("panel", &BeingSeenWarning::panel)
        .field("background", &BeingSeenWarning::background)
        .field("label", &BeingSeenWarning::label)
        .field("watchedText", &BeingSeenWarning::watchedText)
        .field("spottedText", &BeingSeenWarning::spottedText)
        .field("watchedColor", &BeingSeenWarning::watchedColor)
        .field("spottedColor", &BeingSeenWarning::spottedColor)
        .field("showFrom", &BeingSeenWarning::showFrom)
        .field("holdSeconds", &BeingSeenWarning::holdSeconds);
}

void BeingSeenWarning::onUpdate() {
    const World& world = *gameObject().world();
    const double now = world.time().time;
    const float watched = playerWatched(world);
    // The old shownUntil_ has to be read before it is renewed. If he is spotted at 10.0 s with a
    // hold of 0.6 s, a mere 0.4 at 10.3 s still shows as spotted, and the panel then stays until
    // 10.9 s.
    if (watched >= showFrom) {
        // Spotted stays spotted while the warning is up.
        spotted_ = watched >= 1.0f || (spotted_ && now < shownUntil_);
        shownUntil_ = now + holdSeconds;
    }
    const bool show = now < shownUntil_;
    if (GameObject* p = panel.get(); p && p->activeSelf() != show) p->setActive(show);
    if (!show) {
        // The next warning starts afresh, as watched unless an enemy has him fully noticed.
        spotted_ = false;
        return;
    }
    if (ui::Text* t = label.get()) t->text = spotted_ ? spottedText : watchedText;
    if (ui::Image* b = background.get()) b->color = spotted_ ? spottedColor : watchedColor;
}

} // namespace rl
