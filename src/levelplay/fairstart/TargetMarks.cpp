#include "levelplay/fairstart/TargetMarks.h"

#include "levelplay/GameController.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(TargetMarks)

namespace {

constexpr float kAboveHead = 0.7f;

} // namespace

void TargetMarks::reflect(rl::TypeBuilder<TargetMarks>& t) {
    t.field("mark", &TargetMarks::mark)
        .field("seconds", &TargetMarks::seconds)
        .field("height", &TargetMarks::height)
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
        const char* parent = gc->lastModeIndex == GameController::SniperMode ? "PlayerPositionSniper" : "PlayerPosition";
        const rl::GameObject* points = level ? level->findChild(parent) : nullptr;
        for (std::size_t i = 0; points && i < points->childCount(); ++i) {
            out.push_back(points->child(i)->position() + glm::vec3(0, height, 0));
        }
        return out;
    }
    const std::vector<rl::KitEnemy*> enemies = rl::livingEnemies(world);
    if (enemies.empty()) return out;
    const double now = world.time().time;
    if (playFrom_ < 0.0) playFrom_ = now;
    if (now - playFrom_ > seconds) return out;
    for (const rl::KitEnemy* e : enemies) out.push_back(e->headPoint() + glm::vec3(0, kAboveHead, 0));
    return out;
}

void TargetMarks::onLateUpdate() { place(targets()); }

void TargetMarks::place(const std::vector<glm::vec3>& points) {
    rl::World& world = *gameObject().world();
    const rl::GameObject* original = mark.get();
    const auto* area = gameObject().getComponent<rl::ui::RectTransform>();
    const rl::Camera* view = rl::Camera::main(world);
    const rl::UiSystem* ui = rl::UiSystem::find(world);
    const bool canPlace = original && area && view && ui && area->laidOutPass != 0;
    const glm::ivec2 screen = ui ? ui->screenSize() : glm::ivec2(0);
    std::size_t used = 0;
    for (const glm::vec3& p : points) {
        if (!canPlace) break;
        const glm::vec3 s = view->worldToScreen(p, screen);
        if (s.z <= 0.0f || s.x < 0.0f || s.y < 0.0f || s.x > screen.x || s.y > screen.y) continue;
        if (used == marks_.size() || !marks_[used]) {
            rl::GameObject& copy = world.instantiate(*original, &gameObject());
            if (used == marks_.size()) marks_.emplace_back(&copy); else marks_[used] = &copy;
        }
        rl::GameObject& m = *marks_[used++];
        if (auto* rt = m.getComponent<rl::ui::RectTransform>()) {
            const glm::vec2 at = area->frame.toLayout(glm::vec2(s.x, s.y));
            rt->anchoredPosition = at - glm::vec2(area->rect.x, area->rect.y);
        }
        if (!m.activeSelf()) m.setActive(true);
    }
    shownMarks = static_cast<int>(used);
    for (std::size_t i = used; i < marks_.size(); ++i) {
        if (rl::GameObject* m = marks_[i].get(); m && m->activeSelf()) m->setActive(false);
    }
}

} // namespace ridgeline
