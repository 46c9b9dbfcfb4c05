#pragma once
// A world with an in-memory settings store and a scratch content folder whose
// scene files the tests write.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/SceneFile.h"
#include "platform/store/Prefs.h"
#include "progress/ProgressTypes.h"

namespace ridgeline::test {

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerProgressTypes();
        rl::DebugLog::instance().setEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("ridgeline-progress-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "catalogs");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void write(const std::string& relative, const std::string& text) const { std::ofstream(root / relative) << text; }

    // Writes scenes/NAME.json and registers it under NAME.
    void scene(const std::string& name, const std::string& text) {
        write("scenes/" + name + ".json", text);
        const std::string contentRoot = root.string();
        world.registerScene(name, [contentRoot, name] {
            return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/" + name + ".json");
        });
    }
    void load(const std::string& name) { ASSERT_TRUE(world.loadSceneNow(name)); }

    // Whole-second frames keep the scaled clock on exact seconds.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0f);
    }

    int storedInt(std::string_view key) const { return store->getInt(key, 0); }

    std::filesystem::path root;
    std::unique_ptr<rl::SettingsStore> store = rl::SettingsStore::openMemory();
    rl::PrefsScope prefsScope{*store};
    rl::World world; // last: torn down while the store is still installed
};

} // namespace ridgeline::test
