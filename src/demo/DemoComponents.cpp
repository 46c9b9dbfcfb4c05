/*
 * Moves and toggles objects and loads scenes, per frame in Spinner and through suspended routines
 * in Blinker and SceneAdvance.
 */
#include "demo/DemoComponents.h"

#include "platform/engine/Transform.h"

namespace rl::demo {

RL_DEFINE_COMPONENT(Spinner)
RL_DEFINE_COMPONENT(Blinker)
RL_DEFINE_COMPONENT(Ticker)
RL_DEFINE_COMPONENT(SceneAdvance)
RL_DEFINE_COMPONENT(Persistent)

void Spinner::onUpdate() {
    const float step = degreesPerSecond * world().time().deltaTime;
    auto& r = gameObject().transform().localRotation;
    // At 90 degrees per second a 0.02 s frame adds 1.8 degrees; normalizing keeps rounding errors
    // from building up over many frames.
    r = glm::normalize(quatFromEulerDegrees({0.0f, step, 0.0f}) * r);
}

Routine Blinker::Blink() {
    for (;;) {
        co_await waitSeconds(interval);
        // Fetched again each round, so without a target the routine just keeps waiting.
        if (GameObject* t = target.get()) {
            t->setActive(!t->activeSelf());
            ++toggles;
        }
    }
}

Routine SceneAdvance::LoadAfterDelay() {
    co_await waitSeconds(delay);
    auto op = world().loadSceneAsync(sceneName);
    // Checks failed too, or a failed load would keep the routine waiting forever.
    while (!op->isDone && !op->failed) {
        progress = op->progress;
        co_await nextFrame();
    }
}

void Persistent::onCreate() {
    if (instance && instance.get() != this) {
        // Counted on the surviving instance, because this copy is about to go.
        ++instance->loadsSeen;
        destroy(gameObject());
        return;
    }
    instance = this;
    world().keepAlive(gameObject());
}

void registerDemoTypes() {
    Spinner::staticType();
    Blinker::staticType();
    Ticker::staticType();
    SceneAdvance::staticType();
    Persistent::staticType();
}

} // namespace rl::demo
