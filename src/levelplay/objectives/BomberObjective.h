#pragma once
//   {"name": "Bomber", "components": [{"type": "BomberObjective", "walkSpeed": 1.5}]}
//
// SuicideBomber missions: when the enemies come, the one nearest the start of
// the level object's "BomberRoute" (its children are the route's points, the
// last one his target) is the bomber: he is put at the route's start and
// walks it from then on, whatever happens round him. He reaching the target
// loses the mission; he counts as an enemy like any other, so his kill
// report is part of the win.
#include <memory>

#include "levelplay/objectives/MissionObjective.h"
#include "levelplay/objectives/RouteRunner.h"

namespace ridgeline {

class BomberObjective : public MissionObjective {
    RL_COMPONENT(BomberObjective)
public:
    static constexpr const char* kRouteChild = "BomberRoute";

    // {metres}: how far he still has to walk, while he lives.
    std::string goal = "Stop the bomber before he reaches the target: {metres} m to go.";
    std::string briefing = "A bomber walks for the target. Stop him before he gets there.";
    std::string stoppedGoal = "The bomber is down. Clear the rest.";
    float walkSpeed = 1.5f; // a mission's difficulty block may give its own
    float reachRadius = 4.0f; // metres from the target that count as there

    bool serves(const Mission::MissionInformation& mission, int mode) const override;
    void enemiesSpawned(const std::vector<rl::GameObject*>& enemies) override;
    std::string goalLine() const override;
    // The bomber, once the enemies have come.
    rl::GameObject* bomber() const { return bomber_ ? bomber_->enemy() : nullptr; }

    static void reflect(rl::TypeBuilder<BomberObjective>& t);

protected:
    void onUpdate() override;

private:
    std::shared_ptr<RouteRunner> bomber_;
};

} // namespace ridgeline
