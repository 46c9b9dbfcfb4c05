// UI per-frame cost: a menu screen of 300 widgets (a scrolling weapon list
// of generated rows plus a top bar), laid out and submitted to the null renderer.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTypes.h"

namespace rl::bench {
namespace {

// One synthetic menu, assembled from uiObject and label, is timed in two ways: by calling the UI
// system's draw directly, and by running a whole world frame that drives the UI. Both benchmarks
// register the UI types first, install the UI on a new world and then build the menu. That happens
// once, before the timed loop, so iterations work on the same widgets. Each iteration opens and
// closes a frame on the null renderer around the measured work.
GameObject& uiObject(World& world, const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size) {
    GameObject& o = world.createObject(name, &parent);
    o.addComponent<ui::RectTransform>().place(anchor, position, size);
    return o;
}

// The anchor is the middle of the parent's left edge, so position is an offset from there.
ui::Text& label(World& world, GameObject& parent, const std::string& text, glm::vec2 position) {
    auto& t = uiObject(world, "Text", parent, {0, 0.5f}, position, {260, 50}).addComponent<ui::Text>();
    t.text = text;
    t.fontSize = 34;
    return t;
}

// 1 canvas + 2 bar widgets + viewport + content, then 59 rows of 5 widgets: 300 in all.
void buildMenu(World& world) {
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<ui::RectTransform>();
    canvas.addComponent<ui::Canvas>();
    GameObject& bar = uiObject(world, "TopBar", canvas, {0.5f, 1}, {0, -60}, {1920, 120});
    bar.addComponent<ui::Image>().sprite = "panelDark";
    label(world, bar, "12,500", {200, 0});

    GameObject& view = uiObject(world, "Weapons", canvas, {0.5f, 0.5f}, {0, -60}, {1200, 840});
    view.addComponent<ui::Image>().sprite = "panelDark";
    GameObject& content = uiObject(world, "Content", view, {0, 1}, {0, 0}, {0, 0});
    auto& contentRect = *content.getComponent<ui::RectTransform>();
    // Widens the {0, 1} anchor to the view's whole top edge, and the top pivot below makes the
    // content grow downward as its height increases.
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    auto& column = content.addComponent<ui::VerticalLayoutGroup>();
    column.spacing = 12;
    column.padding = {20, 20, 20, 20};
    column.childForceExpandWidth = true;
    // The height follows the column's preferred size. With rows at 120 it is 59 * 120 + 58 * 12 +
    // 40 = 7816, far taller than the 840 view, so there is something to scroll.
    content.addComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
    auto& scroll = view.addComponent<ui::ScrollRect>();
    scroll.content = &content;

    for (int i = 0; i < 59; ++i) {
        // The zero position is a placeholder, since the column's layout group places the rows.
        GameObject& row = uiObject(world, std::to_string(i), content, {0.5f, 0.5f}, {0, 0}, {1100, 120});
        row.addComponent<ui::Image>().sprite = "panel";
        row.addComponent<ui::Button>();
        uiObject(world, "ItemIcon", row, {0, 0.5f}, {80, 0}, {100, 100}).addComponent<ui::Image>().sprite = "rifle";
        label(world, row, "Rifle " + std::to_string(i), {320, 20});
        // Runs from 1000 in row 0 to 15500 in row 58, so each row has its own price text.
        label(world, row, std::to_string(1000 + i * 250), {320, -25});
        uiObject(world, "Cash", row, {1, 0.5f}, {-80, 0}, {64, 64}).addComponent<ui::Image>().sprite = "cash";
    }
}

void BM_Ui300WidgetsLayoutAndSubmit(benchmark::State& state) {
    DebugLog::instance().setEcho(false);
    registerUiTypes();
    World world;
    NullRenderer renderer;
    UiSystem& ui = installUi(world, &renderer);
    buildMenu(world);
    FrameSettings settings;
    settings.viewportSize = {1920, 1080};
    ui.setScreenSize(settings.viewportSize);
    for (auto _ : state) {
        renderer.beginFrame(settings);
        ui.draw(renderer); // lays out first
        renderer.endFrame();
    }
    // Read after the loop, once draw has laid the tree out.
    state.counters["elements"] = static_cast<double>(ui.tree().nodes().size());
    state.counters["quads"] = renderer.frameStats().uiQuads;
    // The budget is only text in the report; the measured time is not compared with it here.
    state.SetLabel("budget 1 ms");
}
BENCHMARK(BM_Ui300WidgetsLayoutAndSubmit)->Unit(benchmark::kMicrosecond);

// The whole UI share of a frame: input phase (layout, glide, tints) and render phase.
void BM_Ui300WidgetsFrame(benchmark::State& state) {
    DebugLog::instance().setEcho(false);
    registerUiTypes();
    World world;
    NullRenderer renderer;
    installUi(world, &renderer).setScreenSize({1920, 1080});
    buildMenu(world);
    FrameSettings settings;
    settings.viewportSize = {1920, 1080};
    for (auto _ : state) {
        renderer.beginFrame(settings);
        // A fixed step advances time-based UI work equally on each iteration, however long the
        // frame really took.
        world.frame(1.0f / 60.0f);
        renderer.endFrame();
    }
    state.SetLabel("budget 1 ms");
}
BENCHMARK(BM_Ui300WidgetsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rl::bench
