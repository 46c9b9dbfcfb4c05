/*
 * Connects a component to the World that runs its routines and timed calls. Routines start in the
 * World of the component's object, timers in the current World, both with the component as owner
 * so that all of its own can be stopped together. The stopping calls do nothing once no World
 * exists.
 */
#include "platform/engine/Component.h"

#include <string>

#include "platform/engine/ComponentClass.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace rl {

Component::Component() : life_(std::make_shared<LifeToken>()) {}

// A copy is a separate life with its own token. The enabled flag is carried over, the owning
// object is not.
Component::Component(const Component& other) : life_(std::make_shared<LifeToken>()), enabled_(other.enabled_) {}

Component::~Component() { life_->alive = false; }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Told after the flag has changed, so the World sees the new state.
    if (gameObject_ && gameObject_->world()) gameObject_->world()->componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        logLine("routine not started: object '" + (gameObject_ ? gameObject_->name() : std::string("?")) +
                "' is inactive");
        // 0 means no routine was started, and stopRoutine() ignores it.
        return 0;
    }
    World& w = *gameObject_->world();
    return w.routines().start(*this, std::move(routine), w.time());
}

RoutineId Component::startRoutine(std::string_view name) {
    Routine r = componentClass().makeRoutine(*this, name);
    if (!r.valid()) {
        logLine("routine not started: " + std::string(componentClass().name()) + " has no routine '" +
                std::string(name) + "'");
        return 0;
    }
    return startRoutine(std::move(r));
}

void Component::stopRoutine(RoutineId id) {
    if (id != 0 && World::exists()) World::current().routines().stop(id);
}

void Component::stopAllRoutines() {
    if (World::exists()) World::current().routines().stopAll(*this);
}

TimerId Component::invokeRepeating(std::function<void()> fn, float firstDelay, float interval) {
    World& w = World::current();
    return w.timers().add(*this, std::move(fn), firstDelay, interval, w.time());
}

TimerId Component::invokeRepeating(std::string_view operation, float firstDelay, float interval) {
    // Copied because the closure runs later, when the characters behind the view may be gone.
    std::string op(operation);
    return invokeRepeating([this, op] {
        if (!componentClass().callOperation(*this, op)) {
            logLine("timed call: " + std::string(componentClass().name()) + " has no operation '" + op + "'");
        }
    }, firstDelay, interval);
}

void Component::cancelInvoke(TimerId id) {
    if (World::exists()) World::current().timers().cancel(id);
}

void Component::cancelAllInvokes() {
    if (World::exists()) World::current().timers().cancelAll(*this);
}

} // namespace rl
