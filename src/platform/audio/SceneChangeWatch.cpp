#include "platform/audio/SceneChangeWatch.h"

#include "platform/engine/World.h"

namespace rl {

void SceneChangeWatch::reset(const World& world) {
    scene_ = world.activeSceneName();
    loading_ = world.loading();
}

bool SceneChangeWatch::switched(const World& world) {
    // A pending load only ends by switching its scene in (a replaced load
    // stays pending under the new name), so loading -> not loading is a switch.
    const bool changed = world.activeSceneName() != scene_ || (loading_ && !world.loading());
    reset(world);
    return changed;
}

} // namespace rl
