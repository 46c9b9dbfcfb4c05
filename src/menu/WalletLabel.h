#pragma once
// Shows the wallet's cash and medal balances from the settings store on two
// labels, refreshed every frame so a reward shows as soon as it is stored.
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class WalletLabel : public rl::Component {
    RL_COMPONENT(WalletLabel)
public:
    rl::Ref<rl::ui::Text> cashText;
    rl::Ref<rl::ui::Text> medalText;

    // Writes the stored balances (absent: 0) to the labels.
    void Refresh();

    static void reflect(rl::TypeBuilder<WalletLabel>& t) {
        t.field("cashText", &WalletLabel::cashText).field("medalText", &WalletLabel::medalText).op("Refresh", &WalletLabel::Refresh);
    }

protected:
    void onUpdate() override { Refresh(); }
};

} // namespace ridgeline
