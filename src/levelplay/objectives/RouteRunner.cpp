/*
 * Walks one enemy along a list of points, one step() a frame. The first step with a living enemy
 * chooses the starting point, switches off the enemy's brains and fires the animation; later steps
 * only advance next_ and steer towards that point. next_ never goes back, and distanceLeft()
 * measures from it, so before the first step it covers the route from its first point.
 */
#include "levelplay/objectives/RouteRunner.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/kits/enemyai/EnemyBrain.h"
#include "platform/kits/enemyai/EnemyHealth.h"

namespace ridgeline {

namespace {

constexpr float kRunnerTurnSpeed = 360.0f;

// Height is left out, so a point set above or below the enemy's feet can still be reached.
float flatMetres(const glm::vec3& a, const glm::vec3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

std::vector<glm::vec3> routePoints(const rl::GameObject& route) {
    std::vector<glm::vec3> points;
    for (std::size_t i = 0; i < route.childCount(); ++i) points.push_back(route.child(i)->position());
    return points;
}

RouteRunner::RouteRunner(rl::GameObject& enemy, std::vector<glm::vec3> points, float speed, std::string animation,
                         float arriveWithin)
    : enemy_(&enemy), points_(std::move(points)), speed_(speed), arriveWithin_(arriveWithin),
      animation_(std::move(animation)) {}

bool RouteRunner::walking() const {
    rl::GameObject* enemy = enemy_.get();
    if (!enemy) return false;
    const auto* health = enemy->getComponent<rl::EnemyHealth>();
    // An enemy without an EnemyHealth counts as living.
    return !health || health->alive;
}

bool RouteRunner::step(float dt) {
    if (!walking() || points_.empty()) return false;
    rl::GameObject& enemy = *enemy_.get();
    if (!started_) {
        // The route decides where it goes from now on, not its own behaviour.
        started_ = true;
        float nearest = flatMetres(enemy.position(), points_[0]);
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const float d = flatMetres(enemy.position(), points_[i]);
            // Of two points equally near, the earlier one is kept.
            if (d < nearest) {
                nearest = d;
                next_ = i;
            }
        }
        // An enabled brain could steer against the route. Nothing here enables it again, so the
        // takeover outlasts the walk.
        for (rl::EnemyBrain* brain : enemy.getComponentsInChildren<rl::EnemyBrain>(true)) brain->setEnabled(false);
        if (auto* animator = enemy.getComponent<rl::Animator>(); animator && animator->isActiveAndEnabled()) {
            animator->SetTrigger(animation_);
        }
    }
    auto reached = [&](std::size_t i) {
        return flatMetres(enemy.position(), points_[i]) < (i + 1 == points_.size() ? arriveWithin_ : kReached);
    };
    while (next_ < points_.size() && reached(next_)) ++next_;
    if (next_ >= points_.size()) {
        // Each later step of a living enemy comes here too and returns true again, so callers must
        // expect more than one arrival.
        steering_.stand(enemy, dt);
        return true;
    }
    if (dt > 0.0f) steering_.moveToward(enemy, points_[next_], speed_, kRunnerTurnSpeed, dt);
    return false;
}

float RouteRunner::distanceLeft() const {
    const rl::GameObject* enemy = enemy_.get();
    if (!enemy || next_ >= points_.size()) return 0.0f;
    float left = flatMetres(enemy->position(), points_[next_]);
    // With next_ at 1 of four points, this adds the stretches 1 to 2 and 2 to 3 to the way to
    // point 1.
    for (std::size_t i = next_ + 1; i < points_.size(); ++i) left += flatMetres(points_[i - 1], points_[i]);
    return left;
}

} // namespace ridgeline
