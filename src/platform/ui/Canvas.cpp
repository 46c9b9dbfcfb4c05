/*
 * Keeps one process-wide list of enabled canvases and works out from it, on request, which ones
 * are the outermost of a given world and in what order they draw. Enabling adds a canvas to the
 * list; disabling or destroying it takes it out, so the raw pointers do not outlive their objects.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(Canvas)

namespace {

// Every enabled canvas of every world; few enough to scan.
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}

// Sibling indices from the root down, the root's place among the world's roots first.
std::vector<std::size_t> hierarchyKey(const GameObject& object, const std::vector<GameObject*>& roots) {
    // Sibling index 2 under the root at position 1 gives {1, 2}. Vectors compare element by
    // element, so sorting these keys gives hierarchy order.
    std::vector<std::size_t> key;
    const GameObject* o = &object;
    for (; o->parent(); o = o->parent()) key.push_back(o->siblingIndex());
    const auto it = std::find(roots.begin(), roots.end(), o);
    key.push_back(static_cast<std::size_t>(it - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

} // namespace

void Canvas::reflect(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution)
        .field("match", &Canvas::match)
        .field("sortingOrder", &Canvas::sortingOrder);
}

glm::vec2 Canvas::sizeFor(glm::vec2 screenSize) const {
    // The clamp to one pixel keeps the size above zero for an empty screen. At scale 0.5, 960x540
    // pixels are 1920x1080 units.
    return glm::max(screenSize, glm::vec2(1.0f)) / scaleFor(screenSize);
}

// The world disables a component before it dies; the destructor covers
// any path that skips that.
Canvas::~Canvas() { onDisable(); }

void Canvas::onEnable() {
    auto& list = enabledCanvases();
    // A second entry would make rootCanvases return this canvas twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::onDisable() {
    auto& list = enabledCanvases();
    // Does nothing when the canvas is already gone, so the destructor may repeat it.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<Canvas*> Canvas::rootCanvases(const World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : enabledCanvases()) {
        const GameObject& o = c->gameObject();
        if (o.world() != &world || c->destroyPending() || !o.activeInHierarchy()) continue;
        bool nested = false;
        // Looks at ancestors of any depth; a disabled outer canvas does not count, so the inner
        // one becomes a root.
        for (const GameObject* p = o.parent(); p && !nested; p = p->parent()) {
            const Canvas* outer = p->getComponent<Canvas>();
            nested = outer && outer->enabled();
        }
        if (!nested) out.push_back(c);
    }
    if (out.size() > 1) {
        const std::vector<GameObject*> roots = world.roots();
        std::vector<std::pair<std::vector<std::size_t>, Canvas*>> keyed;
        for (Canvas* c : out) keyed.emplace_back(hierarchyKey(c->gameObject(), roots), c);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
            return a.first < b.first;
        });
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
    }
    return out;
}

} // namespace rl::ui
