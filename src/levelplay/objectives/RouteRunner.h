#pragma once
// Takes an enemy off its own behaviour and walks it along a route: to the
// route's point nearest to where it stands (so it never doubles back), then
// point by point to the last one, at a set speed, with the enemy AI's own steering round cover.
// The escaping targets and the suicide bomber are such walkers.
//
//   RouteRunner runner(enemy, routePoints(route), 3.2f, "Run", 3.0f);
//   if (runner.step(dt)) { /* at the last point */ }
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Ref.h"
#include "platform/kits/enemyai/EnemySteering.h"

namespace rl {
class GameObject;
}

namespace ridgeline {

// A route in level content: an object whose children, in order, are its
// points; the last is where it leads.
std::vector<glm::vec3> routePoints(const rl::GameObject& route);

class RouteRunner {
public:
    // Within this flat distance of a point it counts as there.
    static constexpr float kReached = 1.5f;

    // `arriveWithin`: how near the last point counts as there (something may
    // stand on it).
    RouteRunner(rl::GameObject& enemy, std::vector<glm::vec3> points, float speed, std::string animation,
                float arriveWithin = kReached);

    // One frame's walk; true once it stands at the last point. A dead or
    // destroyed enemy goes nowhere.
    bool step(float dt);
    bool walking() const;
    rl::GameObject* enemy() const { return enemy_.get(); }
    // Flat distance still to walk, the rest of the route included.
    float distanceLeft() const;

private:
    rl::Ref<rl::GameObject> enemy_;
    std::vector<glm::vec3> points_;
    std::size_t next_ = 0;
    float speed_ = 0.0f;
    float arriveWithin_ = kReached;
    std::string animation_;
    bool started_ = false;
    rl::EnemySteering steering_;
};

} // namespace ridgeline
