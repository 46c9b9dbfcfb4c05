/*
 * Wires both SDKs to one shared clock, catalog, presenter, queue and network schedule, and drives
 * them each frame. Time reaches the ads by one of two paths: directly from stepFrame() while a
 * full-screen ad blocks the game, or through the World's Events hook otherwise, so a frame never
 * advances them twice.
 */
#include "platform/adsdk/AdSystem.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/engine/World.h"

namespace rl {

namespace {

// Live systems, oldest first; the last is current.
std::vector<AdSystem*>& liveSystems() {
    static std::vector<AdSystem*> systems;
    return systems;
}

} // namespace

AdSystem::AdSystem(PresenterSettings presenter, HouseAdCatalog catalog)
    : catalog_(std::move(catalog)),
      presenter_(presenter),
      first_(AdEnvironment{network_, mainLoop_, presenter_, clock_, catalog_}),
      second_(AdEnvironment{network_, mainLoop_, presenter_, clock_, catalog_}) {
    liveSystems().push_back(this);
}

AdSystem::~AdSystem() {
    // Nothing still on its way runs once we start going.
    network_.clear();
    mainLoop_.clear();
    // Erases by value, so systems may be destroyed in any order, and the newest one left becomes
    // current again.
    std::erase(liveSystems(), this);
}

AdSystem& AdSystem::current() {
    AdSystem* ads = find();
    if (!ads) throw std::logic_error("no ad system is running");
    return *ads;
}

AdSystem* AdSystem::find() { return liveSystems().empty() ? nullptr : liveSystems().back(); }

void AdSystem::advance(float unscaledSeconds) {
    network_.tick();
    presenter_.advance(unscaledSeconds);
}

void AdSystem::stepFrame(World& world, float unscaledSeconds) {
    if (blocksGame()) {
        advance(unscaledSeconds);
    } else {
        world.frame(unscaledSeconds);
    }
}

void installAdFrameHook(World& world, AdSystem& ads) {
    // Held weakly so the hook does not keep the token alive: it expires with the system, and the
    // test below then returns before touching the dangling reference.
    std::weak_ptr<int> alive = ads.alive_;
    world.addPhaseHook(FramePhase::Events, [&world, &ads, alive] {
        if (alive.expired()) return;
        ads.advance(world.time().unscaledDeltaTime);
        ads.drainMainLoopQueue();
    });
}

} // namespace rl
