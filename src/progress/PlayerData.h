#pragma once
// The player-character catalog. A scene singleton: the first one of a scene
// registers itself, a second leaves the registration alone, and it ends with
// its scene.
#include <vector>

#include "platform/reflect/ComponentType.h"
#include "progress/PlayerInformation.h"

namespace ridgeline {

class PlayerData : public rl::Component {
    RL_COMPONENT(PlayerData)
public:
    static inline rl::Ref<PlayerData> instance;

    std::vector<Player::PlayerInformation> allPlayerInformation;

    static void reflect(rl::TypeBuilder<PlayerData>& t) {
        t.field("allPlayerInformation", &PlayerData::allPlayerInformation);
    }

protected:
    void onCreate() override;
};

} // namespace ridgeline
