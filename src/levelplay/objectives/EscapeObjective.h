#pragma once
//   {"name": "Escape", "components": [{"type": "EscapeObjective", "runSpeed": 2.0, "targets": 2}]}
//
// Escape missions: the first `targets` enemies to come (0: all of them) are
// the targets. Every target that has been alerted (EnemyAlertness.h)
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
    std::string goal = "Two targets run for an exit once alerted: stop them. Running: {running}";
    float runSpeed = 3.0f; // a mission's difficulty block may give its own
    int targets = 0; // how many of the enemies run when alerted; 0: all
    float exitRadius = 3.0f; // metres from an exit that count as out

    bool serves(const Mission::MissionInformation& mission, int mode) const override;
    void enemiesSpawned(const std::vector<rl::GameObject*>& enemies) override;
    std::string goalLine() const override;
    int running() const;
    // The targets on their way out, living.
    std::vector<rl::GameObject*> runners() const;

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
    float speed_ = 0.0f; // runSpeed, or the mission's own for the mode
};

} // namespace ridgeline
