#pragma once
// Components of the demonstration scenes: the engine's rules made visible.
#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"

namespace rl::demo {

// Turns its object around the vertical axis.
class Spinner : public Component {
    RL_COMPONENT(Spinner)
public:
    float degreesPerSecond = 90.0f;
    static void reflect(TypeBuilder<Spinner>& t) { t.field("degreesPerSecond", &Spinner::degreesPerSecond); }

protected:
    void onUpdate() override;
};

// Toggles `target` every `interval` seconds of scaled time, by a routine.
class Blinker : public Component {
    RL_COMPONENT(Blinker)
public:
    Ref<GameObject> target;
    float interval = 1.0f;
    int toggles = 0;
    Routine Blink();
    static void reflect(TypeBuilder<Blinker>& t) {
        t.field("target", &Blinker::target)
            .field("interval", &Blinker::interval)
            .field("toggles", &Blinker::toggles)
            .op("Blink", &Blinker::Blink);
    }

protected:
    void onStart() override { startRoutine(Blink()); }
};

// Counts by a repeating timed call; `Reset` and `Add` are callable by name.
class Ticker : public Component {
    RL_COMPONENT(Ticker)
public:
    float firstDelay = 0.0f;
    float interval = 1.0f;
    int ticks = 0;
    void Tick() { ++ticks; }
    void Reset() { ticks = 0; }
    void Add(int n) { ticks += n; }
    static void reflect(TypeBuilder<Ticker>& t) {
        t.field("firstDelay", &Ticker::firstDelay)
            .field("interval", &Ticker::interval)
            .field("ticks", &Ticker::ticks)
            .op("Tick", &Ticker::Tick)
            .op("Reset", &Ticker::Reset)
            .op("Add", &Ticker::Add);
    }

protected:
    void onStart() override { invokeRepeating("Tick", firstDelay, interval); }
};

// Waits, then loads `sceneName` asynchronously, exposing the load's progress.
class SceneAdvance : public Component {
    RL_COMPONENT(SceneAdvance)
public:
    std::string sceneName;
    float delay = 1.0f;
    float progress = 0.0f;
    Routine LoadAfterDelay();
    static void reflect(TypeBuilder<SceneAdvance>& t) {
        t.field("sceneName", &SceneAdvance::sceneName)
            .field("delay", &SceneAdvance::delay)
            .field("progress", &SceneAdvance::progress)
            .op("LoadAfterDelay", &SceneAdvance::LoadAfterDelay);
    }

protected:
    void onStart() override { startRoutine(LoadAfterDelay()); }
};

// A kept-alive singleton: a copy that arrives with a later scene destroys itself.
class Persistent : public Component {
    RL_COMPONENT(Persistent)
public:
    static inline Ref<Persistent> instance;
    int loadsSeen = 0;
    static void reflect(TypeBuilder<Persistent>& t) { t.field("loadsSeen", &Persistent::loadsSeen); }

protected:
    void onCreate() override;
};

void registerDemoTypes();

} // namespace rl::demo
