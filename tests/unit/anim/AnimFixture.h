#pragma once
// A world with the animation types registered, and short ways to write clips.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "EventProbe.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace rl::test {

// Steps that add up exactly in binary, so event boundaries are not at the mercy of rounding.
constexpr float kStep = 0.25f;

inline AnimationTrack track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    return {std::move(path), property, std::move(keys)};
}
// x runs from 0 to `length` over the clip, so the object's x reads the clip time.
inline AnimationTrack clockTrack(std::string path, float length) {
    return track(std::move(path), AnimatedProperty::Position, {{0.0f, {0, 0, 0}}, {length, {length, 0, 0}}});
}
inline AnimationClip clip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks,
                          std::vector<AnimationEvent> events = {}) {
    return {std::move(name), length, loop, std::move(tracks), std::move(events)};
}

// Appends a new child to a detached tree and returns it.
inline GameObject& addChild(GameObject& parent, std::string name) {
    parent.appendChild(std::make_unique<GameObject>(std::move(name)));
    return *parent.child(parent.childCount() - 1);
}

class AnimatorWorld : public ::testing::Test {
protected:
    void SetUp() override {
        registerAnimationTypes();
        EventProbe::staticType();
        DebugLog::instance().setEcho(false);
        DebugLog::instance().clear();
    }
    // Installs `root` with an Animator set up by `configure` before it comes
    // to life (so its enable entry sees the default clip), plus an EventProbe.
    Animator& install(std::unique_ptr<GameObject> root, const std::function<void(Animator&)>& configure) {
        auto animator = std::make_unique<Animator>();
        configure(*animator);
        Animator& a = static_cast<Animator&>(root->addComponent(std::move(animator)));
        root->addComponent<EventProbe>();
        world.adopt(std::move(root));
        return a;
    }
    Animator& install(const std::function<void(Animator&)>& configure) {
        return install(std::make_unique<GameObject>("Rig"), configure);
    }
    static EventProbe& probe(const Animator& a) { return *a.gameObject().getComponent<EventProbe>(); }
    static float clockOf(const GameObject& o) { return o.transform().localPosition.x; }
    void frames(int n, float seconds = kStep) {
        for (int i = 0; i < n; ++i) world.frame(seconds);
    }
    World world;
};

} // namespace rl::test
