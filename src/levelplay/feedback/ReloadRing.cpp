/*
 * Mirrors the reload of the weapon in hand onto a ring image and plays a sound when it completes.
 * Each update compares that weapon with reloading_, the one seen reloading last time, so the
 * finish has to be tested before reloading_ is overwritten. reloading_ is only compared, never
 * read through.
 */
#include "levelplay/feedback/ReloadRing.h"

#include "levelplay/GameController.h"
#include "levelplay/ShooterRig.h"
#include "levelplay/feedback/FeedbackSounds.h"
#include "platform/kits/shooter/Weapon.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(ReloadRing)

void ReloadRing::reflect(rl::TypeBuilder<ReloadRing>& t) {
    t.field("level", &ReloadRing::level).field("ring", &ReloadRing::ring).field("sound", &ReloadRing::sound);
}

void ReloadRing::onUpdate() {
    const GameController* controller = level.get();
    const rl::Weapon* inHand = controller ? ShooterRig(controller->Player.get()).weaponInHand() : nullptr;
    const bool reloading = inHand && inHand->reloading();
    // Done on the same weapon with rounds moved in: not a reload abandoned by a switch.
    if (reloading_ && !reloading && inHand == reloading_ && inHand->bulletsLeft > roundsBefore_) playFeedbackSound(sound);
    // Taken once as a reload begins: 3 rounds then and 10 at the end play the sound, 3 and 3 do
    // not.
    if (reloading && inHand != reloading_) roundsBefore_ = inHand->bulletsLeft;
    reloading_ = reloading ? inHand : nullptr;
    if (rl::ui::Image* image = ring.get()) {
        image->gameObject().setActive(reloading);
        image->fillAmount = reloading ? inHand->reloadProgress() : 0.0f;
    }
}

} // namespace ridgeline
