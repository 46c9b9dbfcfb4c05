#pragma once
//   {"name": "Objectives", "components": [{"type": "ObjectiveSet",
//       "goalLabels": ["/Canvas/GameControllerUi/ObjectivePanel/MissionGoal"],
//       "killEnemyGoal": "Take out every target before the clock runs out."}],
//    "children": [{"name": "Head Shots", "components": [{"type": "HeadShotObjective"}]}, ...]}
//
// The level's objectives: the set and, on its children, one component per
// way to lose (MissionObjective.h). When the level is created it keeps
// active the children that serve the mission being played; the level
// controller passes it its kill reports and tells it when the enemies have
// come. An objective that decides the mission is lost calls lose(), which
// records why and ends the mission through the controller's own LevelFaild.
// Every frame the goal labels show what the mission asks.
#include <string>
#include <vector>

#include "levelplay/objectives/ObjectiveRules.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class GameController;
class MissionObjective;
namespace Mission {
struct ModeDifficulty;
}

class ObjectiveSet : public rl::Component {
    RL_COMPONENT(ObjectiveSet)
public:
    std::vector<rl::Ref<rl::ui::Text>> goalLabels;
    // The goal when no objective of the mission adds one (a plain KillEnemy mission).
    std::string killEnemyGoal = "Take out every target before the clock runs out.";
    rules::LossReason lostBecause = rules::LossReason::None;

    // The live set of this world, or null.
    static ObjectiveSet* find();

    // From the level controller.
    void enemyKilled(const std::string& hitBody, const std::string& killBy);
    void enemiesSpawned();

    // An objective's loss: recorded, then the level's LevelFaild. Ignored
    // once the mission's outcome is decided.
    void lose(rules::LossReason reason);
    // Why the mission is lost, the level's own reasons included; None while playing.
    rules::LossReason lossReason() const;
    // The objectives serving this mission.
    std::vector<MissionObjective*> serving() const;
    // The goal lines of the serving objectives, one a line.
    std::string goalText() const;
    GameController* controller() const;
    // The mission's difficulty block for the mode being played, or null.
    const Mission::ModeDifficulty* difficulty() const;

    static void reflect(rl::TypeBuilder<ObjectiveSet>& t);

protected:
    void onCreate() override;
    void onUpdate() override;
};

} // namespace ridgeline
