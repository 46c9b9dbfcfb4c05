/*
 * On each late update targets() gives the points to mark and place() draws them. During the drone
 * shot the points are the mode's spawn points; afterwards they are the heads of the nearest living
 * enemies, until `seconds` have passed since the first were seen. over_ then ends the marking for
 * good on this component.
 */
#include "levelplay/fairstart/TargetMarks.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "levelplay/GameController.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/kits/shooter/view/PlayerView.h"
#include "platform/render/scene/Camera.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(TargetMarks)

namespace {

constexpr float kAboveHead = 0.7f;
constexpr double kRefreshSeconds = 0.5;

} // namespace

void TargetMarks::reflect(rl::TypeBuilder<TargetMarks>& t) {
    t.field("mark", &TargetMarks::mark)
        .field("seconds", &TargetMarks::seconds)
        .field("height", &TargetMarks::height)
        .field("maxMarks", &TargetMarks::maxMarks)
        .field("shownMarks", &TargetMarks::shownMarks);
}

std::vector<glm::vec3> TargetMarks::targets() {
    std::vector<glm::vec3> out;
    rl::World& world = *gameObject().world();
    if (!controller_) controller_ = world.findComponent<GameController>();
    const GameController* gc = controller_.get();
    if (!gc) return out;
    const rl::GameObject* drone = gc->_droneShots.get();
    if (drone && drone->activeInHierarchy()) {
        const rl::GameObject* level = gc->levelObject();
        // Sniper mode has its own set of spawn points; a level lacking the named child gets no
        // marks during the shot.
        const char* parent = gc->lastModeIndex == GameController::SniperMode ? "PlayerPositionSniper" : "PlayerPosition";
        const rl::GameObject* points = level ? level->findChild(parent) : nullptr;
        for (std::size_t i = 0; points && i < points->childCount(); ++i) {
            out.push_back(points->child(i)->position() + glm::vec3(0, height, 0));
        }
        return out;
    }
    const double now = world.time().time;
    // playFrom_ stays negative until enemies are first found, so waiting for them uses up none of
    // the time. With enemies first seen at 12 and `seconds` at 8, marks last through 20.
    if (playFrom_ >= 0.0 && now - playFrom_ > seconds) {
        over_ = true;
        return out;
    }
    // The enemies are looked up twice a second: a search of every component
    // each frame would cost more than the marks.
    if (now >= refreshAt_) {
        refreshAt_ = now + kRefreshSeconds;
        enemies_.clear();
        // The component handle is stored beside the bare pointer because the pointer can't tell
        // when its enemy has been destroyed.
        for (rl::KitEnemy* e : rl::livingEnemies(world)) enemies_.push_back({dynamic_cast<rl::Component*>(e), e});
    }
    std::vector<const rl::KitEnemy*> enemies;
    for (const auto& [component, enemy] : enemies_) {
        // The handle is tested before the pointer is used, an order that must stay. Checked on
        // each frame, this drops a dead enemy at once, while a new one may wait half a second for
        // the next refresh.
        if (component && enemy->enemyAlive()) enemies.push_back(enemy);
    }
    if (enemies.empty()) return out;
    if (playFrom_ < 0.0) playFrom_ = now;
    // The nearest ones to the view, so the cap keeps those that matter first.
    std::vector<std::pair<float, const rl::KitEnemy*>> byDistance;
    const rl::Camera* view = rl::Camera::main(world);
    // With no camera the distances are taken from the world's origin, so the cap still has an
    // order to work by.
    const glm::vec3 from = view ? view->gameObject().position() : glm::vec3(0.0f);
    for (const rl::KitEnemy* e : enemies) byDistance.emplace_back(glm::distance(from, e->enemyObject().position()), e);
    // A negative maxMarks counts as 0, since converted straight to an unsigned size it would
    // become huge and lift the cap.
    const std::size_t keep = std::min(byDistance.size(), static_cast<std::size_t>(std::max(maxMarks, 0)));
    // Only the kept front part is sorted: of 30 enemies with a cap of 24, the nearest 24 come
    // first and the rest stay in no set order.
    std::partial_sort(byDistance.begin(), byDistance.begin() + static_cast<std::ptrdiff_t>(keep), byDistance.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keep; ++i) out.push_back(byDistance[i].second->headPoint() + glm::vec3(0, kAboveHead, 0));
    return out;
}

void TargetMarks::onLateUpdate() {
    // Waits for shownMarks to reach 0 as well, so the last marks are taken down before the updates
    // stop.
    if (over_ && shownMarks == 0) return;
    std::vector<glm::vec3> points = targets();
    // The scope's picture covers the screen: a mark drawn over it would sit on the lens.
    if (const rl::PlayerView* view = rl::PlayerView::of(*gameObject().world()); view && view->mode() == rl::ViewMode::Scope) {
        // Emptied only after targets() has run, so the seconds of play go on counting while the
        // scope is up.
        points.clear();
    }
    place(points);
}

void TargetMarks::place(const std::vector<glm::vec3>& points) {
    shownMarks = drawn_.place(gameObject(), mark.get(), points);
}

} // namespace ridgeline
