/*
 * Stands between the level controller and the objectives on the set's child objects. Creation
 * switches off the children that don't serve the mission; kill and spawn reports then go to those
 * still active, and a loss comes back through lose(). The controller and the serving objectives
 * are looked up afresh on each call, so no pointer to them is kept here.
 */
#include "levelplay/objectives/ObjectiveSet.h"

#include "levelplay/GameController.h"
#include "levelplay/ShooterRig.h"
#include "levelplay/objectives/MissionObjective.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "progress/MissionInformation.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(ObjectiveSet)

void ObjectiveSet::reflect(rl::TypeBuilder<ObjectiveSet>& t) {
    t.field("goalLabels", &ObjectiveSet::goalLabels)
        .field("killEnemyGoal", &ObjectiveSet::killEnemyGoal)
        .field("lostBecause", &ObjectiveSet::lostBecause);
}

ObjectiveSet* ObjectiveSet::find() { return rl::World::exists() ? rl::world().findComponent<ObjectiveSet>() : nullptr; }

// Looks at the direct parent only: an objective placed deeper below the set gets null and its
// losses go unreported.
ObjectiveSet* MissionObjective::objectiveSet() const {
    const rl::GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<ObjectiveSet>() : nullptr;
}

GameController* ObjectiveSet::controller() const { return rl::world().findComponent<GameController>(); }

const Mission::ModeDifficulty* ObjectiveSet::difficulty() const {
    const GameController* level = controller();
    const Mission::MissionInformation* mission = level ? level->currentMission() : nullptr;
    return mission ? mission->difficulty.forMode(level->lastModeIndex) : nullptr;
}

void ObjectiveSet::onCreate() {
    // The controller sits before the set in the level's content, so its
    // creation (the stored choices) has run.
    const GameController* level = controller();
    const Mission::MissionInformation* mission = level ? level->currentMission() : nullptr;
    rl::GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        rl::GameObject* child = self.child(i);
        const auto* objective = child->getComponent<MissionObjective>();
        // With no mission every child that has an objective is switched off. Children without one
        // keep the state they had.
        if (objective) child->setActive(mission && objective->serves(*mission, level->lastModeIndex));
    }
}

// Built anew on each call, so an objective switched off during play drops out of the reports and
// the goal text at once.
std::vector<MissionObjective*> ObjectiveSet::serving() const {
    std::vector<MissionObjective*> out;
    const rl::GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        rl::GameObject* child = self.child(i);
        if (!child->activeInHierarchy()) continue;
        if (auto* objective = child->getComponent<MissionObjective>(); objective && objective->isActiveAndEnabled()) {
            out.push_back(objective);
        }
    }
    return out;
}

void ObjectiveSet::enemyKilled(const std::string& hitBody, const std::string& killBy) {
    for (MissionObjective* objective : serving()) objective->enemyKilled(hitBody, killBy);
}

void ObjectiveSet::enemiesSpawned() {
    std::vector<rl::GameObject*> enemies;
    // The order of this list matters: ZombieWaves cuts its waves by position in it.
    for (rl::KitEnemy* enemy : rl::livingEnemies(rl::world())) enemies.push_back(&enemy->enemyObject());
    for (MissionObjective* objective : serving()) objective->enemiesSpawned(enemies);
}

void ObjectiveSet::lose(rules::LossReason reason) {
    GameController* level = controller();
    // The first reason stands; later calls, and calls after the level has stopped running, change
    // nothing.
    if (!level || !level->runUpdate || lostBecause != rules::LossReason::None) return;
    // Recorded before LevelFaild, so whatever asks for lossReason() during that call already gets
    // the answer.
    lostBecause = reason;
    level->LevelFaild();
}

rules::LossReason ObjectiveSet::lossReason() const {
    const GameController* level = controller();
    if (!level) return lostBecause;
    const rl::ShooterPlayer* player = ShooterRig(level->Player.get()).player();
    // A missing player counts as living, which leaves the clock to decide when no objective has
    // called the loss.
    return rules::lossReason(lostBecause, player && player->isDead(), level->levelTime);
}

std::string ObjectiveSet::goalText() const {
    std::string text;
    for (const MissionObjective* objective : serving()) {
        const std::string line = objective->goalLine();
        if (line.empty()) continue;
        if (!text.empty()) text += "\n";
        // The break goes before each line but the first, so objectives with an empty goal line
        // leave no blank row.
        text += line;
    }
    return text.empty() ? killEnemyGoal : text;
}

// The text is rebuilt each frame because goal lines carry running numbers, such as the wave or the
// body shots left.
void ObjectiveSet::onUpdate() {
    const std::string text = goalText();
    for (const auto& label : goalLabels) {
        if (rl::ui::Text* t = label.get()) t->text = text;
    }
}

} // namespace ridgeline
