#pragma once
//   {"name": "Escape", "components": [{"type": "EscapeObjective", "runSpeed": 3.0}]}
//
// Escape missions: every target that has noticed the player (EnemyAlertness.h)
// drops what it was doing and runs for an exit, away from the player and
// not far to join, along one of the level object's escape routes (its child "EscapeRoutes": one child a route,
// whose children are the route's points, the last one the exit). The first
// target to reach an exit loses the mission.
#include <memory>

#include "levelplay/objectives/MissionObjective.h"
#include "levelplay/objectives/RouteRunner.h"

namespace ridgeline {

class EscapeObjective : public MissionObjective {
    RL_COMPONENT(EscapeObjective)
public:
    static constexpr const char* kRoutesChild = "EscapeRoutes";

    // {running}: targets on their way out.
    std::string goal = "Take them out before they reach an exit. Running: {running}";
    float runSpeed = 3.0f;
    float exitRadius = 3.0f; // metres from an exit that count as out

    bool serves(const Mission::MissionInformation& mission, int mode) const override;
    void enemiesSpawned(const std::vector<rl::GameObject*>& enemies) override;
    std::string goalLine() const override;
    int running() const;

    static void reflect(rl::TypeBuilder<EscapeObjective>& t);

protected:
    void onUpdate() override;

private:
    struct Target {
        rl::Ref<rl::GameObject> enemy;
        std::shared_ptr<RouteRunner> runner; // set once it runs
    };
    const std::vector<glm::vec3>* escapeRoute(const glm::vec3& from, const glm::vec3& player) const;

    std::vector<Target> targets_;
    std::vector<std::vector<glm::vec3>> routes_;
};

} // namespace ridgeline
