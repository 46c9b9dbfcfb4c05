/*
 * Keeps a pool of picture copies and moves them onto the screen positions of world points. place()
 * projects the points, reuses or makes a copy for each visible one, then hides the rest through
 * hideFrom. used_ holds how many copies from the front of marks_ are in use, and placed() reads
 * it.
 */
#include "levelplay/hud/ScreenMarks.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ridgeline {

bool placeAtScreenPoint(const rl::GameObject& holder, rl::GameObject& element, glm::vec2 screen) {
    const auto* area = holder.getComponent<rl::ui::RectTransform>();
    auto* rt = element.getComponent<rl::ui::RectTransform>();
    if (!area || !rt || area->laidOutPass == 0) return false;
    // Taking off the area's x and y turns the layout point into an offset from the area's corner,
    // where the element is anchored.
    rt->anchoredPosition = area->frame.toLayout(screen) - glm::vec2(area->rect.x, area->rect.y);
    return true;
}

int ScreenMarks::place(rl::GameObject& holder, const rl::GameObject* picture, const std::vector<glm::vec3>& points) {
    rl::World& world = *holder.world();
    const auto* area = holder.getComponent<rl::ui::RectTransform>();
    const rl::Camera* view = rl::Camera::main(world);
    const rl::UiSystem* ui = rl::UiSystem::find(world);
    // If one of these is missing nothing is placed, but hideFrom still runs, so earlier marks do
    // not linger.
    const bool canPlace = picture && area && view && ui && area->laidOutPass != 0;
    const glm::ivec2 screen = ui ? ui->screenSize() : glm::ivec2(0);
    std::size_t used = 0;
    for (const glm::vec3& p : points) {
        if (!canPlace) break;
        const glm::vec3 s = view->worldToScreen(p, screen);
        if (s.z <= 0.0f || s.x < 0.0f || s.y < 0.0f || s.x > screen.x || s.y > screen.y) continue;
        // A copy destroyed elsewhere leaves an empty Ref, and its slot is filled again instead of
        // growing the pool.
        if (used == marks_.size() || !marks_[used]) {
            rl::GameObject& copy = world.instantiate(*picture, &holder);
            if (used == marks_.size()) marks_.emplace_back(&copy); else marks_[used] = &copy;
        }
        rl::GameObject& m = *marks_[used++];
        placeAtScreenPoint(holder, m, glm::vec2(s.x, s.y));
        if (!m.activeSelf()) m.setActive(true);
    }
    hideFrom(used);
    used_ = used;
    return static_cast<int>(used);
}

std::vector<rl::GameObject*> ScreenMarks::placed() const {
    std::vector<rl::GameObject*> out;
    for (std::size_t i = 0; i < used_ && i < marks_.size(); ++i) {
        // Copies destroyed since place() are left out, so the list can be shorter than used_.
        if (rl::GameObject* m = marks_[i].get()) out.push_back(m);
    }
    return out;
}

void ScreenMarks::hideFrom(std::size_t used) {
    // used_ can only shrink here; place() sets the new count afterwards.
    used_ = std::min(used_, used);
    for (std::size_t i = used; i < marks_.size(); ++i) {
        if (rl::GameObject* m = marks_[i].get(); m && m->activeSelf()) m->setActive(false);
    }
}

} // namespace ridgeline
