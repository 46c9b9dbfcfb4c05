#pragma once
// The way on foot from one point to another through the level's colliders,
// for the bots: a WalkGrid over the ground between them (and a margin round
// it), probed by the physics world, so a walled yard is entered by its gate.
//
//   WalkRoute route;
//   glm::vec3 next = route.next(feet, goal, frameSeconds); // walk toward this
#include <vector>

#include <glm/vec3.hpp>

namespace rl {

class WalkRoute {
public:
    static constexpr float kCellSize = 1.0f;     // metres
    static constexpr float kMargin = 30.0f;      // metres of grid beyond both ends
    static constexpr float kReplanSeconds = 2.0f;

    // Where to walk now to get from `feet` to `goal`: the goal itself when
    // the way there is open (or no way round is found), else the next point
    // of the way round.
    glm::vec3 next(const glm::vec3& feet, const glm::vec3& goal, float frameSeconds);
    void forget() { way_.clear(); }

    // The way from one point to another, as found now (empty: none, or no need).
    static std::vector<glm::vec3> find(const glm::vec3& from, const glm::vec3& to);
    // Nothing stands between the two at a walker's waist.
    static bool openBetween(const glm::vec3& from, const glm::vec3& to);

private:
    std::vector<glm::vec3> way_;
    std::size_t at_ = 0;
    glm::vec3 plannedGoal_{0.0f};
    float sincePlan_ = 0.0f;
};

} // namespace rl
