#pragma once
// One way a mission can be lost, as a component on a child of the level's
// objective set (ObjectiveSet.h). The set keeps active only the objectives
// that serve the mission being played and passes them the level's reports.
// An objective never wins a mission: the last enemy's kill report does that.
#include <string>
#include <vector>

#include "platform/reflect/ComponentType.h"

namespace ridgeline {

namespace Mission {
struct MissionInformation;
}
class ObjectiveSet;

class MissionObjective : public rl::Component {
public:
    // Whether this objective has a part in the mission, in this mode.
    virtual bool serves(const Mission::MissionInformation& mission, int mode) const = 0;
    // The enemies have come (the opening cut shot ended).
    virtual void enemiesSpawned(const std::vector<rl::GameObject*>& enemies) { (void)enemies; }
    // A kit reported an enemy's death (before the level counts it).
    virtual void enemyKilled(const std::string& hitBody, const std::string& killBy) {
        (void)hitBody;
        (void)killBy;
    }
    // What the player is asked, for the heads-up line; empty adds nothing.
    virtual std::string goalLine() const = 0;

protected:
    MissionObjective() = default;
    MissionObjective(const MissionObjective& other) : rl::Component(other) {}

    // The set this objective reports to (its parent's), or null.
    ObjectiveSet* objectiveSet() const;
};

} // namespace ridgeline
