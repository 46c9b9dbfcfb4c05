/*
 * Registers the environment component with reflection and picks which one a world uses. Enabling
 * joins the shared registry; disabling or destruction leaves it. Because the registry's removal
 * moves entries around, the pick compares creation numbers handed out by one counter instead of
 * trusting list order.
 */
#include "platform/render/scene/Environment.h"

#include "platform/engine/GameObject.h"

namespace rl {

RL_DEFINE_COMPONENT(Environment)

namespace {

std::uint64_t g_nextEnvironmentCreation = 1;

} // namespace

void Environment::reflect(TypeBuilder<Environment>& t) {
    t.field("skyZenith", &Environment::skyZenith)
        .field("skyHorizon", &Environment::skyHorizon)
        .field("skyGround", &Environment::skyGround)
        .field("fog", &Environment::fog)
        .field("fogColor", &Environment::fogColor)
        .field("fogStart", &Environment::fogStart)
        .field("fogEnd", &Environment::fogEnd)
        .field("fogDensity", &Environment::fogDensity)
        .field("cloudCover", &Environment::cloudCover).within(0, 1)
        .field("cloudColor", &Environment::cloudColor)
        .field("haze", &Environment::haze).within(0, 1);
}

// Covers destruction that skips onDisable, which would leave a dangling pointer in the registry;
// after a normal disable the slot is -1 and this does nothing.
Environment::~Environment() { EnabledRegistry<Environment>::remove(*this); }

void Environment::onCreate() { *creationOrder_ = g_nextEnvironmentCreation++; }
void Environment::onEnable() { EnabledRegistry<Environment>::add(*this); }
void Environment::onDisable() { EnabledRegistry<Environment>::remove(*this); }

Environment* Environment::active(const World& world) {
    Environment* first = nullptr;
    for (Environment* e : EnabledRegistry<Environment>::all()) {
        if (!rendersIn(*e, world)) continue;
        if (!first || *e->creationOrder_ < *first->creationOrder_) first = e;
    }
    return first;
}

} // namespace rl
