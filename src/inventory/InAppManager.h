#pragma once
// The in-app store's item, set in the scene and read by nothing: the store
// button has no purchase behaviour (GameInventory.ItemBuyFromInAppStore).
// Kept-alive singleton: the first one survives scene loads, a copy arriving
// with a later scene has its own object destroyed.
#include <string>

#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class InAppManager : public rl::Component {
    RL_COMPONENT(InAppManager)
public:
    static inline rl::Ref<InAppManager> instance;

    int itemIndex = 0;
    std::string itemId;

    static void reflect(rl::TypeBuilder<InAppManager>& t) {
        t.field("itemIndex", &InAppManager::itemIndex).field("itemId", &InAppManager::itemId);
    }

protected:
    void onCreate() override;
};

} // namespace ridgeline
