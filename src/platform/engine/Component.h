#pragma once
// Base of every behaviour attached to a GameObject.
//
// Entries, in the order the world calls them:
//   onCreate   once, when the component first lives in an active hierarchy
//              (scene load, copy, add, or first activation of its object)
//   onEnable   on every change to active-and-enabled (after onCreate)
//   onStart    once, before its first onUpdate, only while active and enabled
//   onUpdate / onLateUpdate  every frame while active and enabled
//   onDisable  when it stops being active-and-enabled (and before destruction)
//   onDestroy  when the object or component is destroyed, if onCreate ran
// Within a pass, components run in creation order (scene-file order, then copies).
// Routines end when the object leaves the active hierarchy or is destroyed.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace rl {

class GameObject;
class World;
class ComponentClass;

class Component {
public:
    Component();
    // Copies keep only what a designer set; engine bookkeeping starts fresh.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Set by the reflection layer's registration of each concrete type.
    virtual const ComponentClass& componentClass() const = 0;

    GameObject& gameObject() const { return *gameObject_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const;
    const LifeTokenPtr& lifeToken() const { return life_; }
    bool destroyPending() const { return destroyPending_; }

    // Runs the routine at once up to its first wait; it then advances between frames.
    RoutineId startRoutine(Routine routine);
    // Starts an operation registered under `name` that returns a Routine.
    RoutineId startRoutine(std::string_view name);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls `fn` after `firstDelay` seconds of scaled time, then every `interval`
    // seconds (interval <= 0: once). A first delay of 0 fires on the next timer
    // pass even while the time scale is 0.
    TimerId invokeRepeating(std::function<void()> fn, float firstDelay, float interval);
    TimerId invoke(std::function<void()> fn, float delay) { return invokeRepeating(std::move(fn), delay, 0.0f); }
    // The same by registered operation name (no arguments).
    TimerId invokeRepeating(std::string_view operation, float firstDelay, float interval);
    void cancelInvoke(TimerId id);
    void cancelAllInvokes();

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // The defaults note that the class has nothing to do each frame, so the
    // world stops calling them (a class's overrides never change).
    virtual void onUpdate() { quietUpdate_ = true; }
    virtual void onLateUpdate() { quietLateUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class TimerQueue;

    GameObject* gameObject_ = nullptr;
    LifeTokenPtr life_;
    bool enabled_ = true;
    bool created_ = false;
    bool enableNotified_ = false; // onEnable ran without a matching onDisable
    bool started_ = false;
    bool destroyPending_ = false;
    std::size_t liveIndex_ = 0;
    std::size_t tickIndex_ = 0;
    std::size_t startIndex_ = 0;
    bool quietUpdate_ = false;
    bool quietLateUpdate_ = false;
    int routineCount_ = 0;
    int timerCount_ = 0;
};

} // namespace rl
