#include "platform/kits/shooter/walkplan/WalkRoute.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/kits/shooter/KitLayers.h"
#include "platform/kits/shooter/walkplan/WalkGrid.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

namespace {

constexpr float kWaist = 0.9f;        // metres above the ground the way is checked at
constexpr float kBodyRadius = 0.45f;  // a walker's half width, with a little room
constexpr float kProbeFrom = 40.0f;   // metres above the higher end the ground is looked for from
constexpr float kReached = 0.8f;      // metres from a way point that count as there
constexpr float kGoalMoved = 3.0f;    // metres the goal may move before the way is found again
constexpr int kMostCells = 200;       // a side of the grid at most

constexpr LayerMask kWalls = kit::kSightMask;

float groundDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

} // namespace

bool WalkRoute::openBetween(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = from + glm::vec3(0, kWaist, 0);
    const glm::vec3 b = glm::vec3(to.x, from.y, to.z) + glm::vec3(0, kWaist, 0);
    const float length = glm::length(b - a);
    if (length < 1e-3f) return true;
    return !PhysicsWorld::current().raycast(a, b - a, length, kWalls).has_value();
}

std::vector<glm::vec3> WalkRoute::find(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec2 low = glm::min(glm::vec2(from.x, from.z), glm::vec2(to.x, to.z)) - kMargin;
    const glm::vec2 high = glm::max(glm::vec2(from.x, from.z), glm::vec2(to.x, to.z)) + kMargin;
    const int columns = std::min(kMostCells, static_cast<int>(std::ceil((high.x - low.x) / kCellSize)));
    const int rows = std::min(kMostCells, static_cast<int>(std::ceil((high.y - low.y) / kCellSize)));
    const float top = std::max(from.y, to.y) + kProbeFrom;
    PhysicsWorld& physics = PhysicsWorld::current();
    // A cell stands on the first thing under it, if a body fits above that.
    auto probe = [&](glm::vec2 at) -> std::optional<float> {
        const auto ground = physics.raycast({at.x, top, at.y}, {0, -1, 0}, kProbeFrom * 2.0f + 40.0f, kWalls);
        if (!ground) return std::nullopt;
        const glm::vec3 body(at.x, ground->point.y + kWaist + 0.1f, at.y);
        if (!physics.overlapSphere(body, kBodyRadius, kWalls).empty()) return std::nullopt;
        return ground->point.y;
    };
    // The middle of the grid sits between the two ends, so both are on it.
    const glm::vec2 middle = (glm::vec2(from.x, from.z) + glm::vec2(to.x, to.z)) * 0.5f;
    const glm::vec2 corner = middle - glm::vec2(static_cast<float>(columns), static_cast<float>(rows)) * kCellSize * 0.5f;
    WalkGrid grid(corner, kCellSize, columns, rows, probe);
    std::vector<glm::vec3> way;
    for (const glm::vec2& p : grid.route({from.x, from.z}, {to.x, to.z})) way.emplace_back(p.x, from.y, p.y);
    return way;
}

glm::vec3 WalkRoute::next(const glm::vec3& feet, const glm::vec3& goal, float frameSeconds) {
    sincePlan_ += frameSeconds;
    if (openBetween(feet, goal)) {
        way_.clear();
        return goal;
    }
    if (way_.empty() || at_ >= way_.size() || sincePlan_ > kReplanSeconds || groundDistance(goal, plannedGoal_) > kGoalMoved) {
        way_ = find(feet, goal);
        at_ = 0;
        plannedGoal_ = goal;
        sincePlan_ = 0.0f;
    }
    while (at_ < way_.size() && groundDistance(feet, way_[at_]) < kReached) ++at_;
    if (at_ >= way_.size()) return goal;
    return way_[at_];
}

} // namespace rl
