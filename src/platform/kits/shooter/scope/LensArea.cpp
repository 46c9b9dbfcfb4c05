#include "platform/kits/shooter/scope/LensArea.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/view/ScopeReticle.h"
#include "platform/render/TextureGenerator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace rl {

std::optional<LensCircle> scopeLens(const World& world) {
    // The reticle lives on the scope's picture, which is active only while scoped.
    const ScopeReticle* reticle = ScopeReticle::shownIn(world);
    if (!reticle) return std::nullopt;
    const GameObject* lens = reticle->lens.get();
    const auto* rect = (lens ? *lens : reticle->gameObject()).getComponent<ui::RectTransform>();
    // Before its first layout the picture will fill the screen; with no screen
    // at all the lens is up but covers nothing.
    Rect r;
    if (rect && rect->laidOutPass != 0) {
        r = rect->screenRect;
    } else if (const UiSystem* ui = UiSystem::find(world)) {
        r = {0.0f, 0.0f, static_cast<float>(ui->screenSize().x), static_cast<float>(ui->screenSize().y)};
    }
    // The lens picture keeps its aspect: a square as big as the shorter side.
    return LensCircle{{r.x + r.width * 0.5f, r.y + r.height * 0.5f},
                      TextureGenerator::kScopeLensRadius * std::min(r.width, r.height)};
}

bool touchesLens(const Rect& r, const LensCircle& lens) {
    const glm::vec2 nearest{std::clamp(lens.centre.x, r.x, r.x + r.width), std::clamp(lens.centre.y, r.y, r.y + r.height)};
    return glm::distance(nearest, lens.centre) < lens.radius;
}

} // namespace rl
