/*
 * Turns what the camera can see each frame into a memory of enemies. look() clears the alive flag
 * on its records, sets it again for each living enemy while updating that enemy's timers, and
 * finally drops the records left unmarked. known() and knowsAny() only read the flags left by the
 * latest look(), so their answers are as fresh as that call.
 */
#include "platform/kits/shooter/playermodels/NoviceSight.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/ClearShot.h"
#include "platform/kits/shooter/KitEnemy.h"

namespace rl {

bool NoviceSight::insideView(const glm::vec3& eye, const glm::vec3& forward, float verticalFov, float aspect,
                             const glm::vec3& point) {
    const glm::vec3 d = point - eye;
    const float length = glm::length(d);
    if (length < 1e-4f) return true;
    // `forward` needs no unit length but must not be zero, since normalising it divides by its
    // length.
    glm::vec3 f = glm::normalize(forward);
    // The view's own axes: right is level, up completes them.
    glm::vec3 right = glm::cross(f, glm::vec3(0, 1, 0));
    // Looking straight up or down leaves no level cross product, so world X stands in and the next
    // line has a length to divide by.
    if (glm::length(right) < 1e-5f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(right, f);
    const float ahead = glm::dot(d, f);
    if (ahead <= 0.0f) return false;
    // With 60 degrees and an aspect of 2, halfV is about 0.577, so 10 m ahead the view reaches 5.8
    // m up or down and 11.5 m to either side.
    const float halfV = std::tan(glm::radians(verticalFov * 0.5f));
    const float halfH = halfV * aspect;
    return std::abs(glm::dot(d, up)) <= ahead * halfV && std::abs(glm::dot(d, right)) <= ahead * halfH;
}

// Finds the enemy's record or adds one. The reference points into tracks_, so it holds only until
// another record is added or erased.
NoviceSight::Track& NoviceSight::track(GameObject& enemy) {
    for (Track& t : tracks_) {
        if (t.enemy.get() == &enemy) return t;
    }
    tracks_.push_back({&enemy});
    return tracks_.back();
}

void NoviceSight::look(const World& world, const glm::vec3& eye, const glm::vec3& forward, float verticalFov,
                       float aspect, float dt) {
    for (Track& t : tracks_) t.alive = false;
    for (KitEnemy* enemy : livingEnemies(world)) {
        Track& t = track(enemy->enemyObject());
        t.alive = true;
        bool seen = false;
        for (const glm::vec3& part : {enemy->headPoint(), enemy->chestPoint()}) {
            if (insideView(eye, forward, verticalFov, aspect, part) && clearShot(eye, *enemy, part)) {
                seen = true;
                break;
            }
        }
        t.inSight = seen;
        if (seen) {
            t.seenFor += dt;
            t.unseenFor = 0.0f;
            // The small slack lets frame times that add up to just under the limit through
            // rounding still count.
            if (t.seenFor >= kReactionSeconds - 1e-4f) t.known = true;
            // This is the object's own position, not the head or chest point that was seen, and
            // nothing is stored before the enemy is known.
            if (t.known) t.lastSeen = enemy->enemyObject().position();
        } else {
            // One unseen frame restarts the reaction count, but a known enemy stays known until
            // unseenFor passes its limit.
            t.seenFor = 0.0f;
            t.unseenFor += dt;
            if (t.unseenFor > kForgetSeconds) t.known = false;
        }
    }
    std::erase_if(tracks_, [](const Track& t) { return !t.alive || !t.enemy.get(); });
}

std::vector<NoviceSight::Known> NoviceSight::known() const {
    std::vector<Known> out;
    for (const Track& t : tracks_) {
        if (t.known) out.push_back({t.enemy, t.lastSeen, t.inSight});
    }
    return out;
}

bool NoviceSight::knowsAny() const {
    for (const Track& t : tracks_) {
        if (t.known) return true;
    }
    return false;
}

} // namespace rl
