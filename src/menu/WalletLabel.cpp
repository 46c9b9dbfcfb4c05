/*
 * Copies two stored integers to their labels on each refresh and keeps no copy of its own, so
 * nothing has to announce a change.
 */
#include "menu/WalletLabel.h"

#include <string>

#include "platform/store/Prefs.h"
#include "progress/StaticKey.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(WalletLabel)

void WalletLabel::Refresh() {
    const rl::SettingsStore& store = rl::prefs();
    if (rl::ui::Text* cash = cashText.get()) cash->text = std::to_string(store.getInt(StaticKey::Cash, 0));
    if (rl::ui::Text* medals = medalText.get()) medals->text = std::to_string(store.getInt(StaticKey::Medal, 0));
}

} // namespace ridgeline
