/*
 * Keeps enabled lights in the shared registry and chooses one per world by the lowest creation
 * number, since list order changes on removal.
 */
#include "platform/render/scene/Light.h"

#include "platform/engine/GameObject.h"

namespace rl {

RL_DEFINE_COMPONENT(Light)

namespace {

std::uint64_t g_nextLightCreation = 1;

} // namespace

void Light::reflect(TypeBuilder<Light>& t) {
    t.field("color", &Light::color).field("intensity", &Light::intensity).field("ambientColor", &Light::ambientColor);
}

Light::~Light() { EnabledRegistry<Light>::remove(*this); }

void Light::onCreate() { *creationOrder_ = g_nextLightCreation++; }
void Light::onEnable() { EnabledRegistry<Light>::add(*this); }
void Light::onDisable() { EnabledRegistry<Light>::remove(*this); }

Light* Light::active(const World& world) {
    Light* first = nullptr;
    for (Light* l : EnabledRegistry<Light>::all()) {
        if (!rendersIn(*l, world)) continue;
        // With lights numbered 5, 2 and 9 in the list, first goes from 5 to 2 and stays there.
        if (!first || *l->creationOrder_ < *first->creationOrder_) first = l;
    }
    return first;
}

} // namespace rl
