#pragma once
// Scenes: a named list of root objects, built by a registered SceneBuilder.
#include <memory>
#include <string>
#include <vector>

namespace rl {

class GameObject;

struct Scene {
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
    // Detached object trees that the scene's components copy (never installed).
    std::vector<std::unique_ptr<GameObject>> templates;
};

// Builds a scene's objects, detached from the world, a slice of work per call,
// so a load can spread across frames. Errors are thrown (the scene never
// switches in half-built).
class SceneBuilder {
public:
    virtual ~SceneBuilder() = default;
    // Does one slice of work; true once everything is built.
    virtual bool step() = 0;
    // Fraction of the work done, 0..1.
    virtual float progress() const = 0;
    virtual std::vector<std::unique_ptr<GameObject>> takeRoots() = 0;
    virtual std::vector<std::unique_ptr<GameObject>> takeTemplates() { return {}; }
};

// The handle a scene load returns. progress runs 0..0.9 while the scene is
// built, then the scene switches in and isDone becomes true (progress 1).
struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    bool failed = false; // unknown scene, a content error, or replaced: it never completes
};

} // namespace rl
