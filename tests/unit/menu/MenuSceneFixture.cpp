/*
 * Builds the world the menu scene tests run in and drives its controls by path. SetUp() registers
 * the component types the scene file refers to, load() builds the scene, and addStandIns() has to
 * follow load() because it picks up the scene's quest and inventory instances. A path that matches
 * nothing throws, while a control that refuses a click is reported as a test failure.
 */
#include "MenuSceneFixture.h"

#include "audio/GameAudioTypes.h"
#include "inventory/InventoryTypes.h"
#include "menu/MenuScreenTypes.h"
#include "menu/MenuTypes.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "platform/kits/dailyreward/DailyRewardTypes.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/SceneFile.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiTypes.h"
#include "progress/ProgressTypes.h"
#include "quests/QuestTypes.h"

namespace ridgeline::test {

void MenuSceneTest::SetUp() {
    rl::DebugLog::instance().setEcho(false);
    rl::registerUiTypes();
    registerProgressTypes();
    registerGameAudioTypes();
    registerMenuTypes();
    registerMenuScreenTypes();
    registerInventoryTypes();
    registerQuestTypes();
    rl::registerDailyRewardTypes();
    registerMenuStandIns();
    rl::AppServices::instance().reset();
    world.registerScene("Menu", [] { return std::make_unique<rl::SceneFileBuilder>(RIDGELINE_CONTENT_DIR, "scenes/Menu.json"); });
}

void MenuSceneTest::TearDown() { rl::AppServices::instance().reset(); }

void MenuSceneTest::load() { ASSERT_TRUE(world.loadSceneNow("Menu")); }

void MenuSceneTest::addStandIns() {
    ads = &world.createObject("Ads").addComponent<AdsManager>();
    quests = GameQuests::instance.get();
    inventory = GameInventory::instance.get();
    if (!quests || !inventory) throw std::runtime_error("the menu scene holds no GameQuests or GameInventory");
}

rl::GameObject& MenuSceneTest::object(const std::string& path) const {
    rl::GameObject* found = nullptr;
    // The leading slash is optional. Below, a root's name is compared together with the "/" after
    // it, so a root called "Menu" would not be taken for the start of "MenuCanvas/TopBar".
    const std::string rel = path.rfind('/', 0) == 0 ? path.substr(1) : path;
    for (rl::GameObject* root : world.roots()) {
        if (rel == root->name()) found = root;
        else if (rel.rfind(root->name() + "/", 0) == 0) found = root->findPath(rel.substr(root->name().size() + 1));
        if (found) break;
    }
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
}

std::string MenuSceneTest::text(const std::string& path) const {
    std::string out;
    const std::string error = rl::uiText(object(path), out);
    if (!error.empty()) throw std::runtime_error(error);
    return out;
}

void MenuSceneTest::click(const std::string& path) {
    const std::string error = rl::uiClick(object(path));
    // A fatal assertion returns from this helper only. The calling test goes on, so later failures
    // may just follow from this one.
    ASSERT_EQ(error, "") << "click " << path;
}

} // namespace ridgeline::test
