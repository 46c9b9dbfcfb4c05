/*
 * Gives each scene test its own World, an empty journal and helpers that add labelled Recorders,
 * advance frames and collect journal entries.
 */
#pragma once
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/engine/Log.h"

namespace rl::test {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestComponents();
        journal().clear();
        DebugLog::instance().setEcho(false);
        // Static, so it would otherwise carry over from the previous test's World.
        Keeper::instance = nullptr;
    }
    // A Recorder on a new object (root of the scene, or under parent).
    Recorder& recorder(const std::string& label, GameObject* parent = nullptr) {
        GameObject& o = world.createObject(label, parent);
        auto& r = o.addComponent<Recorder>();
        r.label = label;
        return r;
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
    }
    // Copies before clearing, so each call returns just what came since the last.
    static std::vector<std::string> take() {
        auto j = journal();
        journal().clear();
        return j;
    }
    World world;
};

} // namespace rl::test
