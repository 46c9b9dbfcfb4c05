/*
 * Owns the active scene and the kept-alive objects, and drives their components through creation,
 * updates and destruction. frame sets the order: clock, scene switch, starts, updates, routines
 * and timers, late updates, one slice of loading, then deletion. Objects enter through install or
 * replaceScene, which register components before activating them, and leave through tearDown.
 * Component lists are walked by index while callbacks run, so removal first blanks a slot and
 * compactLive closes the gaps later. destroy only marks and queues; flushDestroyed does the
 * deleting.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/engine/ComponentClass.h"
#include "platform/engine/Log.h"

namespace rl {

namespace {
World* g_current = nullptr;
}

World::World() : scene_(std::make_unique<Scene>()) {
    keptAlive_.name = "KeptAlive";
    // Worlds can nest: the earlier one is remembered and becomes current again when this one is
    // destroyed while current.
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Scene objects go first, then the kept-alive ones; entries run as for a scene change.
    destroyObjects_.clear();
    destroyComponents_.clear();
    for (auto& root : scene_->roots) tearDown(*root);
    scene_->roots.clear();
    for (auto& root : keptAlive_.roots) tearDown(*root);
    keptAlive_.roots.clear();
    if (g_current == this) g_current = previous_;
}

World& World::current() {
    if (!g_current) throw std::logic_error("no world exists");
    return *g_current;
}

bool World::exists() { return g_current != nullptr; }

void World::addPhaseHook(FramePhase phase, std::function<void()> hook) { hooks_.emplace(phase, std::move(hook)); }

void World::runPhase(FramePhase phase) {
    auto [begin, end] = hooks_.equal_range(phase);
    for (auto it = begin; it != end; ++it) it->second();
}

// ---------------------------------------------------------------- frame

template <class Fn>
void World::forEachTicking(Fn&& fn) {
    // Components added by a callback land beyond this count and wait for the next pass.
    const std::size_t count = ticking_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = ticking_[i];
        if (!c || !c->started_ || !c->enabled_ || c->destroyPending_) continue;
        const GameObject& o = *c->gameObject_;
        if (!o.activeInHierarchy_ || o.destroyPending_) continue;
        fn(*c);
        // A component with both quiet flags set has nothing left to tick and leaves the list. Its
        // index is read afresh and compared with the slot, because the callback may have caused a
        // compaction that moved it. The slot is blanked rather than erased so the walk keeps its
        // place.
        if (c->quietUpdate_ && c->quietLateUpdate_ && c->tickIndex_ < ticking_.size() && ticking_[c->tickIndex_] == c) {
            ticking_[c->tickIndex_] = nullptr;
            liveDirty_ = true;
        }
    }
}

void World::runStart() {
    const std::size_t count = unstarted_.size();
    // The size is checked again on each turn because onStart may load a scene at once, which
    // compacts this list and can make it shorter than count.
    for (std::size_t i = 0; i < count && i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        // A skipped component keeps its slot, so one that is disabled or inactive now gets onStart
        // in the first later frame that finds it enabled and active.
        if (!c || c->started_ || !c->created_ || !c->enabled_ || c->destroyPending_) continue;
        if (!c->gameObject_->activeInHierarchy_ || c->gameObject_->destroyPending_) continue;
        // Marked and unlisted before the call, so nothing onStart triggers can start the component
        // a second time.
        c->started_ = true;
        unstarted_[i] = nullptr;
        liveDirty_ = true;
        c->onStart();
    }
}

void World::frame(float unscaledSeconds) {
    time_.unscaledDeltaTime = unscaledSeconds;
    // Both factors multiply: 0.02 real seconds with a time scale of 0.5 and an effect scale of 0.5
    // advance the scaled clock by 0.005.
    time_.deltaTime = unscaledSeconds * time_.timeScale * time_.effectScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaledSeconds;
    ++time_.frameCount;

    // A load that finished building in an earlier frame switches in here, ahead of runStart, so
    // the new scene's components start and update within this same frame.
    if (pending_ && pending_->built) switchToPending();
    runStart();
    runPhase(FramePhase::Events);
    forEachTicking([](Component& c) {
        if (!c.quietUpdate_) c.onUpdate();
    });
    routines_.advance(time_);
    timers_.advance(time_);
    forEachTicking([](Component& c) {
        if (!c.quietLateUpdate_) c.onLateUpdate();
    });

    const std::exception_ptr loadError = stepPendingLoad();
    stepPreparedScene();

    runPhase(FramePhase::Render);
    // Objects queued by destroy are deleted after the Render hooks, so pointers to them held
    // during the updates remain usable until this point.
    flushDestroyed();
    runPhase(FramePhase::EndOfFrame);
    input_.endFrame();
    // Thrown once the frame is whole, so whoever keeps the game running
    // (a script, the console) finds it in a sound state.
    if (loadError) std::rethrow_exception(loadError);
}

// Does one slice of the pending load. A failure is returned instead of thrown, so frame can finish
// its remaining phases before rethrowing it.
std::exception_ptr World::stepPendingLoad() {
    if (!pending_ || pending_->built) return nullptr;
    try {
        pending_->built = pending_->builder->step();
    } catch (const std::exception& e) {
        // A failed load is dropped whole: its half-built objects go with the
        // builder and nothing of it runs later; the active scene stays.
        std::unique_ptr<PendingLoad> failed = std::move(pending_);
        failed->op->failed = true;
        logLine("scene load of '" + failed->op->sceneName + "' failed: " + e.what());
        return std::current_exception();
    }
    const float p = pending_->built ? 1.0f : std::clamp(pending_->builder->progress(), 0.0f, 1.0f);
    // Building fills the first nine tenths: a builder at 0.5 shows 0.45, and a finished one shows
    // 0.9 until switchToPending sets 1.
    pending_->op->progress = std::min(0.9f, p * 0.9f);
    return nullptr;
}

// ---------------------------------------------------------------- scenes

void World::registerScene(std::string name, SceneFactory factory) { factories_[std::move(name)] = std::move(factory); }

bool World::hasScene(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, f] : factories_) names.push_back(name);
    return names;
}

const std::string& World::activeSceneName() const { return scene_->name; }

// Queues a load and returns its handle at once. An unknown name gives a handle already marked
// failed and leaves any pending load and prepared scene as they were.
std::shared_ptr<AsyncOperation> World::loadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        logLine("scene load failed: no scene named '" + std::string(name) + "'");
        op->failed = true;
        return op;
    }
    if (pending_) {
        logLine("scene load of '" + pending_->op->sceneName + "' replaced by '" + op->sceneName + "'");
        pending_->op->failed = true;
    }
    pending_ = std::make_unique<PendingLoad>();
    pending_->op = op;
    // The prepared scene is taken out whether or not it matches. On a match its builder goes on
    // from where it stands; otherwise it is dropped when this function returns.
    std::unique_ptr<PreparedScene> prepared = std::move(prepared_);
    if (prepared && prepared->name == op->sceneName) {
        pending_->builder = std::move(prepared->builder);
        // A fully prepared scene needs no more slices, so the next frame switches it in straight
        // away.
        pending_->built = prepared->built;
        op->progress = prepared->built ? 0.9f : std::min(0.9f, std::clamp(pending_->builder->progress(), 0.0f, 1.0f) * 0.9f);
    } else {
        pending_->builder = it->second();
    }
    return op;
}

// Starts building a scene ahead of a possible load. Only one is kept: another name replaces it, an
// unknown name discards it, and the same name changes nothing.
void World::prepareScene(std::string_view name) {
    if (prepared_ && prepared_->name == name) return;
    const auto it = factories_.find(name);
    if (it == factories_.end()) {
        prepared_.reset();
        return; // the load itself says the name is unknown
    }
    prepared_ = std::make_unique<PreparedScene>();
    prepared_->name = std::string(name);
    prepared_->builder = it->second();
    // The first slice waits for the next frame, so the frame that asks pays only for making the
    // builder.
    prepared_->fromFrame = time_.frameCount + 1;
}

void World::stepPreparedScene() {
    // A pending load takes precedence: the prepared scene gets no slices while one exists.
    if (!prepared_ || prepared_->built || pending_ || time_.frameCount < prepared_->fromFrame) return;
    try {
        prepared_->built = prepared_->builder->step();
    } catch (const std::exception&) {
        // Said once, by the load that asks for the scene and builds it again.
        prepared_.reset();
    }
}

bool World::loadSceneNow(std::string_view name) {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        logLine("scene load failed: no scene named '" + std::string(name) + "'");
        return false;
    }
    auto builder = it->second();
    // Builds everything within this call. The active scene and the pending load are untouched
    // until the loop ends, so an exception from a step reaches the caller with both still in
    // place.
    while (!builder->step()) {
    }
    if (pending_) pending_->op->failed = true;
    pending_.reset();
    prepared_.reset();
    replaceScene(std::string(name), builder->takeRoots(), builder->takeTemplates());
    return true;
}

void World::switchToPending() {
    // Moved out first, because entries run by replaceScene may call loadSceneAsync; their new
    // request then sits in pending_ and survives this switch.
    std::unique_ptr<PendingLoad> load = std::move(pending_);
    replaceScene(load->op->sceneName, load->builder->takeRoots(), load->builder->takeTemplates());
    load->op->progress = 1.0f;
    load->op->isDone = true;
}

// Swaps the contents of the scene while keeping the Scene object itself, so scene_ pointers stay
// valid. Kept-alive roots are not touched.
void World::replaceScene(std::string name, std::vector<std::unique_ptr<GameObject>> roots,
                         std::vector<std::unique_ptr<GameObject>> templates) {
    for (auto& root : scene_->roots) tearDown(*root);
    compactLive(); // before the objects go: live_ must not point at freed components
    scene_->roots.clear();
    // The old templates are freed only after the old roots, whose components may still copy from
    // them while being torn down.
    scene_->templates = std::move(templates);
    flushDestroyed(); // drops handles queued for objects that are gone now
    scene_->name = std::move(name);
    // Attach every root before any entry runs, so creation entries can find the whole scene.
    std::vector<GameObject*> installed;
    for (auto& root : roots) {
        root->scene_ = scene_.get();
        installed.push_back(root.get());
        scene_->roots.push_back(std::move(root));
    }
    // Setting the world and registering components is done for the whole scene before the first
    // activation, so an entry can reach objects in roots that have not been activated yet.
    for (GameObject* root : installed) {
        std::function<void(GameObject&)> setWorld = [&](GameObject& o) {
            o.world_ = this;
            for (auto& c : o.children_) setWorld(*c);
        };
        setWorld(*root);
        registerComponents(*root);
    }
    for (GameObject* root : installed) {
        // An entry of an earlier root may have destroyed this one or switched it off, so both
        // flags are read just before activating.
        if (root->activeSelf_ && !root->destroyPending_) activateTree(*root);
    }
}

// ---------------------------------------------------------------- objects

void World::registerComponents(GameObject& object) {
    for (auto& c : object.components_) addLive(*c);
    for (auto& child : object.children_) registerComponents(*child);
}

void World::install(GameObject& root, Scene*) {
    std::function<void(GameObject&)> setWorld = [&](GameObject& o) {
        o.world_ = this;
        for (auto& c : o.children_) setWorld(*c);
    };
    setWorld(root);
    registerComponents(root);
    // Under an inactive parent the object is registered but gets no entries;
    // hierarchyActivationChanged activates it later.
    const bool parentActive = !root.parent_ || root.parent_->activeInHierarchy_;
    if (root.activeSelf_ && parentActive) activateTree(root);
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    return adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject& World::adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
    GameObject& r = *root;
    if (parent) {
        parent->attachChild(std::move(root), parent->children_.size());
    } else {
        r.scene_ = scene_.get();
        scene_->roots.push_back(std::move(root));
    }
    install(r, r.scene());
    return r;
}

// Copies a tree in two passes: cloneTree fills the table from originals to copies, then references
// are redirected. A component on A that refers to A's child B ends up referring to the copy of B,
// while a reference to something outside the tree has no table entry and keeps its target. The
// copy is adopted last, so its creation entries already see the redirected references.
GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
    RemapTable table;
    std::vector<Component*> cloned;
    std::unique_ptr<GameObject> copy = cloneTree(original, table, cloned);
    copy->setName(original.name() + "(Clone)");
    for (Component* c : cloned) {
        c->componentClass().visitReferences(*c, [&](RefBase& ref) {
            auto it = table.find(ref.rawGet());
            if (it != table.end()) ref.rawSet(it->second.first, it->second.second);
        });
    }
    return adopt(std::move(copy), parent);
}

GameObject& World::instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation) {
    GameObject& copy = instantiate(original, nullptr);
    // Placed as a root: set before the copy's first frame; creation entries already ran.
    copy.transform().localPosition = position;
    copy.transform().localRotation = rotation;
    return copy;
}

std::unique_ptr<GameObject> World::cloneTree(const GameObject& original, RemapTable& table,
                                             std::vector<Component*>& cloned) {
    auto copy = std::make_unique<GameObject>(original.name());
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_ = original.transform_;
    table[&original] = {copy.get(), copy->lifeToken()};
    for (const auto& c : original.components_) {
        // A component awaiting destruction is not copied and gets no table entry.
        if (c->destroyPending()) continue;
        std::unique_ptr<Component> cc = c->componentClass().clone(*c);
        table[c.get()] = {cc.get(), cc->lifeToken()};
        cloned.push_back(cc.get());
        copy->addComponent(std::move(cc));
    }
    for (const auto& child : original.children_) {
        copy->attachChild(cloneTree(*child, table, cloned), copy->children_.size());
    }
    return copy;
}

// Marks the whole subtree at once, so updates skip it from now on, but queues just the top object,
// since tearing that down covers its children. A second call on a marked object does nothing.
void World::destroy(GameObject& object) {
    if (object.destroyPending_) return;
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.destroyPending_ = true;
        for (auto& c : o.children_) mark(*c);
    };
    mark(object);
    destroyObjects_.emplace_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

// Moves the whole tree that contains the object, not just the object, because ownership lies with
// the root. A tree that is already kept alive, or whose root belongs to no scene, is left alone.
void World::keepAlive(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == &keptAlive_ || !root->scene_) return;
    std::unique_ptr<GameObject> owned = root->detach();
    root->scene_ = &keptAlive_;
    keptAlive_.roots.push_back(std::move(owned));
}

bool World::isKeptAlive(const GameObject& object) const { return object.scene() == &keptAlive_; }

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    out.reserve(scene_->roots.size() + keptAlive_.roots.size());
    // Scene roots come before kept-alive ones, so find prefers an object of the active scene when
    // names clash.
    for (const auto& r : scene_->roots) out.push_back(r.get());
    for (const auto& r : keptAlive_.roots) out.push_back(r.get());
    return out;
}

namespace {
// Searches depth first, parent before children, and skips inactive subtrees whole.
GameObject* findActive(GameObject& o, std::string_view name) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (GameObject* f = findActive(*o.child(i), name)) return f;
    }
    return nullptr;
}
} // namespace

// The first name is searched for at any depth; the later ones are followed with findChild from
// there. For "Hud/Panel/Title" the first active Hud is fixed, then Panel and Title are looked up
// in turn. There is no going back to a second Hud when the first lacks a Panel. Inactive objects
// end the search with null, and "Hud/" gives Hud itself.
GameObject* World::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    GameObject* at = nullptr;
    for (GameObject* root : roots()) {
        if ((at = findActive(*root, first))) break;
    }
    if (!at || slash == std::string_view::npos) return at;
    std::string_view rest = path.substr(slash + 1);
    while (at && !rest.empty()) {
        const auto s = rest.find('/');
        GameObject* next = at->findChild(rest.substr(0, s));
        at = next && next->activeInHierarchy() ? next : nullptr;
        rest = s == std::string_view::npos ? std::string_view{} : rest.substr(s + 1);
    }
    return at;
}

// ---------------------------------------------------------------- lifecycle

void World::createAndEnable(Component& c) {
    if (c.destroyPending_) return;
    if (!c.created_) {
        c.created_ = true;
        c.onCreate();
    }
    if (c.enabled_ && !c.enableNotified_ && c.gameObject_->activeInHierarchy_ && !c.destroyPending_) {
        c.enableNotified_ = true;
        c.onEnable();
    }
}

void World::disable(Component& c) {
    // onDisable is paired with an earlier onEnable; a component that never got one is skipped.
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    c.onDisable();
}

void World::activateTree(GameObject& object) {
    if (object.activeInHierarchy_) return;
    // Set before the entries run, so a component added by one of them is created at once by
    // componentAdded. The loop meets it again, and the flags in createAndEnable prevent a second
    // call.
    object.activeInHierarchy_ = true;
    // Index loops: entries may add components or children while we walk.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        createAndEnable(*object.components_[i]);
        if (!object.activeInHierarchy_) return; // an entry deactivated its own object
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_) activateTree(child);
        if (!object.activeInHierarchy_) return;
    }
}

void World::deactivateTree(GameObject& object) {
    if (!object.activeInHierarchy_) return;
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Deactivation ends routines for good, and reactivating does not resume them. Timers are
        // not cancelled here; that happens in tearDown and destroyNow.
        routines_.stopAll(c);
        disable(c);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) deactivateTree(*object.children_[i]);
}

// Compares the state an object should have with the one it has and acts only on a difference.
// Switching on a child under an inactive parent therefore does nothing until the parent is
// activated.
void World::hierarchyActivationChanged(GameObject& object) {
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    const bool shouldBeActive = object.activeSelf_ && parentActive;
    if (shouldBeActive && !object.activeInHierarchy_) {
        activateTree(object);
    } else if (!shouldBeActive && object.activeInHierarchy_) {
        deactivateTree(object);
    }
}

void World::componentAdded(Component& component) {
    // Registered even on an inactive object, so that it can be started and ticked once the object
    // becomes active.
    addLive(component);
    if (component.gameObject_->activeInHierarchy_) createAndEnable(component);
}

void World::componentEnabledChanged(Component& c) {
    if (!c.gameObject_->activeInHierarchy_) return;
    if (c.enabled_) {
        createAndEnable(c);
    } else {
        disable(c);
    }
}

// ---------------------------------------------------------------- destruction

void World::tearDown(GameObject& object) {
    // Children go before their parent, so a parent's onDestroy runs after those of its
    // descendants. Memory is not freed here; the callers do that afterwards.
    for (auto& child : object.children_) tearDown(*child);
    for (auto& c : object.components_) {
        routines_.stopAll(*c);
        timers_.cancelAll(*c);
        if (object.activeInHierarchy_) disable(*c);
        // onDestroy is paired with onCreate: a component whose object was never active gets
        // neither.
        if (c->created_) c->onDestroy();
        c->life_->alive = false;
        c->destroyPending_ = true;
        unregister(*c);
    }
    object.activeInHierarchy_ = false;
    object.destroyPending_ = true;
    object.life_->alive = false;
}

void World::destroyNow(GameObject& object) {
    tearDown(object);
    compactLive();
    std::unique_ptr<GameObject> owned = object.detach();
    // `owned` deletes the tree here.
}

void World::destroyNow(Component& component) {
    // Taken before the erase below, which deletes the component and with it the way to its object.
    GameObject& o = *component.gameObject_;
    routines_.stopAll(component);
    timers_.cancelAll(component);
    if (o.activeInHierarchy_) disable(component);
    if (component.created_) component.onDestroy();
    component.life_->alive = false;
    unregister(component);
    compactLive();
    std::erase_if(o.components_, [&](const auto& p) { return p.get() == &component; });
}

void World::flushDestroyed() {
    // Destruction entries may destroy more; loop until the queues settle.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<GameObject>> objects;
        // Swapping gives this round fixed lists, while destroy calls made by entries fill the
        // emptied queues for the next round. A reference whose target died earlier in the round
        // yields null and is skipped.
        objects.swap(destroyObjects_);
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (auto& ref : components) {
            if (Component* c = ref.get()) destroyNow(*c);
        }
        for (auto& ref : objects) {
            if (GameObject* o = ref.get()) destroyNow(*o);
        }
    }
    compactLive();
}

void World::addLive(Component& c) {
    // Storing its position in each list lets unregister find a component's slot without searching.
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    c.tickIndex_ = ticking_.size();
    ticking_.push_back(&c);
    if (!c.started_) {
        c.startIndex_ = unstarted_.size();
        unstarted_.push_back(&c);
    }
}

void World::unregister(Component& c) {
    if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) {
        live_[c.liveIndex_] = nullptr;
        liveDirty_ = true;
    }
    if (c.tickIndex_ < ticking_.size() && ticking_[c.tickIndex_] == &c) {
        ticking_[c.tickIndex_] = nullptr;
        liveDirty_ = true;
    }
    // The stored index may be stale: a started component has left this list, and its old position
    // may now belong to another. Comparing the pointer keeps that one from being blanked.
    if (c.startIndex_ < unstarted_.size() && unstarted_[c.startIndex_] == &c) {
        unstarted_[c.startIndex_] = nullptr;
        liveDirty_ = true;
    }
}

// Closes the blanked slots and renumbers what remains: from A, null, C the index of C goes from 2
// to 1. Relative order is kept, so components go on ticking in the order they were registered.
void World::compactLive() {
    if (!liveDirty_) return;
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
    std::erase(ticking_, nullptr);
    for (std::size_t i = 0; i < ticking_.size(); ++i) ticking_[i]->tickIndex_ = i;
    std::erase(unstarted_, nullptr);
    for (std::size_t i = 0; i < unstarted_.size(); ++i) unstarted_[i]->startIndex_ = i;
    liveDirty_ = false;
}

} // namespace rl
