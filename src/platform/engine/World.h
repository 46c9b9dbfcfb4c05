#pragma once
// The world: every loaded object, the frame loop's passes, scene loading,
// copies, deferred destruction, the clock, routines and timed calls.
//
// Frame order: scene switch -> creation and enable entries of new components
// -> first-frame entries -> input and UI events -> per-frame entries ->
// routines -> timed calls -> late entries -> scene-load work -> render ->
// deferred destruction -> end of frame (store commit).
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/TimerQueue.h"

namespace rl {

using SceneFactory = std::function<std::unique_ptr<SceneBuilder>()>;

enum class FramePhase { Events, Render, EndOfFrame };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this process (the last one constructed and still alive).
    static World& current();
    static bool exists();

    // --- Frame ---
    // Runs one frame of `unscaledSeconds`.
    void frame(float unscaledSeconds);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }
    float timeScale() const { return time_.timeScale; }
    // Slow motion and the like: multiplies the scaled clock, timeScale untouched.
    void setEffectScale(float scale) { time_.effectScale = scale < 0.0f ? 0.0f : scale; }
    float effectScale() const { return time_.effectScale; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    void addPhaseHook(FramePhase phase, std::function<void()> hook);
    // Runs the Render-phase hooks again without advancing anything (screenshots between frames).
    void redraw() { runPhase(FramePhase::Render); }

    // --- Scenes ---
    void registerScene(std::string name, SceneFactory factory);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // Starts an asynchronous load that replaces every open scene. An unknown
    // name logs an error and returns an operation that never completes.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    // Builds and switches in at once (start-up and tools); false for an unknown name.
    bool loadSceneNow(std::string_view name);
    // Builds `name` ahead, a slice a frame from the next frame on, while no
    // load is pending, so that a later loadSceneAsync of it finds the work
    // done and switches at once (a loading panel's wait hides the build).
    // Nothing of it runs before that load; another load drops it. A build
    // that fails is dropped too, and the load then reports the failure.
    void prepareScene(std::string_view name);
    bool scenePrepared(std::string_view name) const { return prepared_ && prepared_->name == name && prepared_->built; }
    const std::string& activeSceneName() const;
    bool loading() const { return pending_ != nullptr; }

    // --- Objects ---
    // A new empty object, a root of the active scene or a child of `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Installs a detached tree as a root of the active scene (creation entries run).
    GameObject& adopt(std::unique_ptr<GameObject> root, GameObject* parent = nullptr);
    // Deep copy with references inside the copy remapped to the copy.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation);
    // Deferred to the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Moves the object's root so it survives scene loads.
    void keepAlive(GameObject& object);
    bool isKeptAlive(const GameObject& object) const;

    // Global find: active objects only, depth first through the scene roots,
    // then kept-alive roots. "A/B" finds A, then walks its children.
    GameObject* find(std::string_view nameOrPath) const;
    // The active scene's templates (detached trees for copying).
    const std::vector<std::unique_ptr<GameObject>>& templates() const { return scene_->templates; }
    // Every root: the active scene's, then the kept-alive ones.
    std::vector<GameObject*> roots() const;
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (GameObject* root : roots()) {
            if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Live components in creation order (for tools and the console).
    const std::vector<Component*>& liveComponents() const { return live_; }

    // --- UI selection ---
    GameObject* selectedObject() const { return selected_.get(); }
    void setSelectedObject(GameObject* object) { selected_ = object; }

    // --- Routines and timers (used through Component) ---
    RoutineScheduler& routines() { return routines_; }
    TimerQueue& timers() { return timers_; }

    // --- Called by GameObject / Component on changes ---
    void hierarchyActivationChanged(GameObject& object);
    void componentAdded(Component& component);
    void componentEnabledChanged(Component& component);

private:
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<SceneBuilder> builder;
        bool built = false;
    };

    struct PreparedScene {
        std::string name;
        std::unique_ptr<SceneBuilder> builder;
        std::uint64_t fromFrame = 0; // not stepped in the frame it was asked for
        bool built = false;
    };
    void stepPreparedScene();

    void install(GameObject& root, Scene* scene);
    void registerComponents(GameObject& object);
    void activateTree(GameObject& object);
    void deactivateTree(GameObject& object);
    void createAndEnable(Component& c);
    void disable(Component& c);
    void switchToPending();
    // One slice of the pending load's work; a failure is returned, the load gone.
    std::exception_ptr stepPendingLoad();
    void replaceScene(std::string name, std::vector<std::unique_ptr<GameObject>> roots,
                      std::vector<std::unique_ptr<GameObject>> templates);
    void tearDown(GameObject& object);
    void destroyNow(GameObject& object);
    void destroyNow(Component& component);
    void flushDestroyed();
    void unregister(Component& component);
    void compactLive();
    void addLive(Component& component);
    using RemapTable = std::unordered_map<const void*, std::pair<void*, LifeTokenPtr>>;
    static std::unique_ptr<GameObject> cloneTree(const GameObject& original, RemapTable& table,
                                                 std::vector<Component*>& cloned);
    void runStart();
    void runPhase(FramePhase phase);
    template <class Fn>
    void forEachTicking(Fn&& fn);
    std::vector<std::unique_ptr<GameObject>>& ownerList(GameObject& root);

    Time time_;
    Input input_;
    std::unique_ptr<Scene> scene_;
    Scene keptAlive_;
    std::map<std::string, SceneFactory, std::less<>> factories_;
    std::unique_ptr<PendingLoad> pending_;
    std::unique_ptr<PreparedScene> prepared_;
    std::vector<Component*> live_; // creation order; null slots compacted after destruction
    // The live components that may still have per-frame work, in the same order.
    std::vector<Component*> ticking_;
    // The live components not started yet, in the same order: a frame looks
    // only at these for one to start, not at every live component.
    std::vector<Component*> unstarted_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::multimap<FramePhase, std::function<void()>> hooks_;
    Ref<GameObject> selected_;
    RoutineScheduler routines_;
    TimerQueue timers_;
    World* previous_ = nullptr;
    bool liveDirty_ = false;
};

// Shorthands for game code, acting on World::current().
inline World& world() { return World::current(); }
inline void destroy(GameObject& object) { World::current().destroy(object); }
inline void destroy(Component& component) { World::current().destroy(component); }

} // namespace rl
