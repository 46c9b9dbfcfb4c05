#include "platform/kits/enemyai/awareness/AwarenessIndicator.h"

#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"

namespace rl {

RL_DEFINE_COMPONENT(AwarenessIndicator)

void AwarenessIndicator::reflect(TypeBuilder<AwarenessIndicator>& t) {
    t.field("suspiciousColor", &AwarenessIndicator::suspiciousColor)
        .field("alertedColor", &AwarenessIndicator::alertedColor)
        .field("growFrom", &AwarenessIndicator::growFrom);
}

void AwarenessIndicator::onStart() {
    renderer_ = gameObject().getComponent<MeshRenderer>();
    if (const GameObject* parent = gameObject().parent()) awareness_ = awarenessOf(*parent);
}

void AwarenessIndicator::onLateUpdate() {
    MeshRenderer* r = renderer_.get();
    if (!r) return;
    const EnemyAwareness* a = awareness_.get();
    const bool shown = a && a->enemyLives() && a->state != Awareness::Unaware;
    if (r->enabled() != shown) r->setEnabled(shown);
    if (!shown) return;
    r->baseColor = a->state == Awareness::Alerted ? alertedColor : suspiciousColor;
    float grow = 1.0f;
    if (const Camera* view = Camera::main(*gameObject().world()); view && growFrom > 0.0f) {
        grow = std::max(1.0f, glm::distance(view->gameObject().position(), gameObject().position()) / growFrom);
    }
    gameObject().transform().localScale = glm::vec3(grow);
}

} // namespace rl
