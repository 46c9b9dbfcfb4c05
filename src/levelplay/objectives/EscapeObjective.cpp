/*
 * Sends chosen enemies running for an exit once they have noticed the player, and loses the
 * mission when one gets there. enemiesSpawned fills targets_, routes_ and speed_; onUpdate then
 * gives each alerted target a RouteRunner on the route that escapeRoute picks, and steps it. The
 * goal text and runners() read those same runners. A target keeps its first route, as its runner
 * is made only once.
 */
#include "levelplay/objectives/EscapeObjective.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "levelplay/GameController.h"
#include "levelplay/objectives/EnemyAlertness.h"
#include "levelplay/objectives/ObjectiveSet.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "progress/MissionInformation.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(EscapeObjective)

void EscapeObjective::reflect(rl::TypeBuilder<EscapeObjective>& t) {
    t.field("goal", &EscapeObjective::goal).field("runSpeed", &EscapeObjective::runSpeed)
        .field("exitRadius", &EscapeObjective::exitRadius)
        .field("targets", &EscapeObjective::targets);
}

bool EscapeObjective::serves(const Mission::MissionInformation& mission, int) const {
    return mission.missionType == Mission::missionType::Escape;
}

void EscapeObjective::enemiesSpawned(const std::vector<rl::GameObject*>& enemies) {
    // A further call replaces the earlier targets, and their runners with them.
    targets_.clear();
    routes_.clear();
    for (rl::GameObject* enemy : enemies) {
        // A targets value of 0 or less takes every enemy; 2 takes the first two in the list's
        // order.
        if (targets > 0 && static_cast<int>(targets_.size()) >= targets) break;
        targets_.push_back({enemy, nullptr});
    }
    const ObjectiveSet* set = objectiveSet();
    const GameController* level = set ? set->controller() : nullptr;
    const rl::GameObject* levelObject = level ? level->levelObject() : nullptr;
    const rl::GameObject* routes = levelObject ? levelObject->findChild(kRoutesChild) : nullptr;
    if (routes) {
        for (std::size_t i = 0; i < routes->childCount(); ++i) {
            std::vector<glm::vec3> points = routePoints(*routes->child(i));
            // Empty routes are left out because escapeRoute calls back() on each one.
            if (!points.empty()) routes_.push_back(std::move(points));
        }
    }
    if (routes_.empty()) rl::logLine("escape mission: the level object has no EscapeRoutes; nobody can escape");
    const Mission::ModeDifficulty* mode = set ? set->difficulty() : nullptr;
    // Stored for later, since runners are made in onUpdate when a target is alerted.
    speed_ = mode ? Mission::ModeDifficulty::orOwn(mode->escapeRunSpeed, runSpeed) : runSpeed;
}

// The result points into routes_, so it holds only while that list is unchanged; it is null when
// there are no routes.
const std::vector<glm::vec3>* EscapeObjective::escapeRoute(const glm::vec3& from, const glm::vec3& player) const {
    // Away from the player and not far to join: the exit's distance from him
    // less the run to the route's nearest point.
    const std::vector<glm::vec3>* best = nullptr;
    // Scores can be negative, so the start is lowest(); min() for a float is the smallest positive
    // normal value.
    float bestScore = std::numeric_limits<float>::lowest();
    for (const auto& route : routes_) {
        float join = std::numeric_limits<float>::max();
        for (const glm::vec3& point : route) join = std::min(join, glm::distance(from, point));
        // An exit 80 m from the player with 30 m to join scores 50 and beats one 60 m away with 15
        // m to join, which scores 45. On a tie the earlier route stays.
        const float score = glm::distance(route.back(), player) - join;
        if (score > bestScore) {
            bestScore = score;
            best = &route;
        }
    }
    return best;
}

void EscapeObjective::onUpdate() {
    const float dt = rl::world().time().deltaTime;
    for (Target& target : targets_) {
        rl::GameObject* enemy = target.enemy.get();
        // This also holds for a target already running: while inactive it is not stepped, so it
        // cannot escape.
        if (!enemy || !enemy->activeInHierarchy()) continue;
        if (!target.runner) {
            if (!hasNoticedPlayer(*enemy)) continue;
            const rl::ShooterPlayer* player = rl::world().findComponent<rl::ShooterPlayer>();
            // Without a player the enemy's own position stands in, so exits are measured from
            // there.
            const glm::vec3 playerAt = player ? player->gameObject().position() : enemy->position();
            const std::vector<glm::vec3>* route = escapeRoute(enemy->position(), playerAt);
            // The target stays without a runner and is tried again on the next update.
            if (!route) continue;
            target.runner = std::make_shared<RouteRunner>(*enemy, *route, speed_, "Run", exitRadius);
        }
        if (target.runner->step(dt)) {
            if (ObjectiveSet* set = objectiveSet()) set->lose(rules::LossReason::TargetEscaped);
            // One escape is enough, so the remaining targets are not stepped in this update.
            return;
        }
    }
}

int EscapeObjective::running() const {
    return static_cast<int>(runners().size());
}

std::vector<rl::GameObject*> EscapeObjective::runners() const {
    std::vector<rl::GameObject*> out;
    for (const Target& target : targets_) {
        // Targets not yet alerted have no runner, and those whose walk has ended are left out too.
        if (target.runner && target.runner->walking()) out.push_back(target.runner->enemy());
    }
    return out;
}

std::string EscapeObjective::goalLine() const {
    return rules::fillPlaceholders(goal, {{"running", std::to_string(running())}});
}

} // namespace ridgeline
