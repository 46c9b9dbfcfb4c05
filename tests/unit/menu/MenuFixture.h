#pragma once
// A world with the UI toolkit, the menu's and the inventory's components, an
// in-memory store and a scratch content folder whose scene files the tests
// write. Frames are half a second long, so the scaled clock stays on exact
// half seconds.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "audio/GameAudioTypes.h"
#include "inventory/InventoryTypes.h"
#include "menu/MenuTypes.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/SceneFile.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiTypes.h"
#include "progress/ProgressTypes.h"

namespace ridgeline::test {

inline constexpr float kFrame = 0.5f;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        rl::DebugLog::instance().setEcho(false);
        rl::registerUiTypes();
        registerProgressTypes();
        registerGameAudioTypes();
        registerMenuTypes();
        registerInventoryTypes(); // the start-up scene holds the in-app store
        rl::AppServices::instance().reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("ridgeline-menu-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::create_directories(root / "scenes");
    }
    void TearDown() override {
        rl::AppServices::instance().reset();
        std::filesystem::remove_all(root);
    }

    // Writes scenes/NAME.json and registers it under NAME.
    void scene(const std::string& name, const std::string& text) {
        std::ofstream(root / "scenes" / (name + ".json")) << text;
        const std::string contentRoot = root.string();
        world.registerScene(name, [contentRoot, name] {
            return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/" + name + ".json");
        });
    }
    // A scene whose one object is `object` (a JSON object) under a full-screen canvas.
    void canvasScene(const std::string& name, const std::string& object) {
        scene(name, R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
                         "children": [ )" + object + " ] } ] }");
    }
    void load(const std::string& name) { ASSERT_TRUE(world.loadSceneNow(name)); }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    rl::GameObject& object(const std::string& path) const {
        rl::GameObject* o = nullptr;
        for (rl::GameObject* r : world.roots()) {
            if (path == r->name()) {
                o = r;
            } else if (path.rfind(r->name() + "/", 0) == 0) {
                o = r->findPath(path.substr(r->name().size() + 1));
            }
            if (o) break;
        }
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& component(const std::string& path) const {
        T* t = object(path).getComponent<T>();
        if (!t) throw std::runtime_error("no such component on " + path);
        return *t;
    }

    std::filesystem::path root;
    // A sound kit, for the tests that hear something. Type-erased, as the audio
    // headers cannot share a file with the UI's Button (both name an rl::Listener).
    std::shared_ptr<void> soundKit;
    std::unique_ptr<rl::SettingsStore> store = rl::SettingsStore::openMemory();
    rl::PrefsScope prefsScope{*store};
    rl::World world; // last: torn down while the kit and the store are still there
};

} // namespace ridgeline::test
