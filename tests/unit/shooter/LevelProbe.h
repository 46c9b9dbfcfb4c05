#pragma once
// A stand-in for the game's level controller: an object named
// "GameController" whose GameController component records the kits' reports.
// Like the game's, it takes NPCDie with and without a killer. Header-only so
// the enemy-AI kit's tests use it too.
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/ComponentType.h"

namespace rl::test {

struct DeathReport {
    std::string hitBody;
    float distance = 0.0f;
    std::optional<std::string> killBy; // absent: the two-argument overload was called
};

class GameController : public Component {
    RL_COMPONENT(GameController)
public:
    std::vector<DeathReport> deaths;
    int levelFaild = 0;

    void NPCDie(const std::string& hitBody, float maximumDistance, const std::string& killBy) {
        deaths.push_back({hitBody, maximumDistance, killBy});
    }
    void NPCDieUnclaimed(const std::string& hitBody, float maximumDistance) {
        deaths.push_back({hitBody, maximumDistance, std::nullopt});
    }
    void LevelFaild() { ++levelFaild; }

    static void reflect(TypeBuilder<GameController>& t) {
        t.op("NPCDie", &GameController::NPCDie)
            .op("NPCDie", &GameController::NPCDieUnclaimed)
            .op("LevelFaild", &GameController::LevelFaild);
    }
};

inline const ComponentType& GameController::staticType() {
    return registerComponentType<GameController>("GameController");
}

} // namespace rl::test
