#pragma once
// Notices that the world has switched scenes, by looking at it from outside:
// the active scene's name changed, or an asynchronous load that was pending
// has finished. A scene reloaded under the same name through loadSceneNow()
// (start-up and tools only) is not seen.
#include <string>

namespace rl {

class World;

class SceneChangeWatch {
public:
    // Takes the world's present state as seen.
    void reset(const World& world);
    // True once for each switch since the last call (several switches in
    // between count as one).
    bool switched(const World& world);

private:
    std::string scene_;
    bool loading_ = false;
};

} // namespace rl
