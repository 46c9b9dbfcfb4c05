#pragma once
//   {"name": "Head Shots", "components": [{"type": "HeadShotObjective",
//       "goal": "Head shots only: {allowed} body-shot kills allowed."}]}
//
// KillEnemyHeadShot missions: a kill by the player that is not a head shot
// counts against the mission's bodyShotAllowance (mission catalog, default
// 0; the mode's difficulty block may give its own); the one past it loses
// the mission. Kills by explosions count neither way.
#include "levelplay/objectives/MissionObjective.h"

namespace ridgeline {

class HeadShotObjective : public MissionObjective {
    RL_COMPONENT(HeadShotObjective)
public:
    // {allowed}: the body-shot kills still allowed.
    std::string goal = "Head shots only: {allowed} body-shot kills allowed.";
    int bodyShotKills = 0;

    bool serves(const Mission::MissionInformation& mission, int mode) const override;
    void enemyKilled(const std::string& hitBody, const std::string& killBy) override;
    std::string goalLine() const override;

    static void reflect(rl::TypeBuilder<HeadShotObjective>& t);

protected:
    void onCreate() override;

private:
    int allowance_ = 0;
};

} // namespace ridgeline
