#include "menu/SceneLoadingRoutine.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace ridgeline {

namespace {
// The progress at which the engine stops building and switches the scene in.
constexpr float kSwitchProgress = 0.9f;
} // namespace

float loadingBarFill(float progress) { return std::clamp(progress / kSwitchProgress, 0.0f, 1.0f); }

std::string loadingPercentLabel(float fill) {
    const int n = static_cast<int>(fill * 100.0f);
    return std::to_string(n >= 1 ? n - 1 : n) + " %";
}

rl::Routine loadSceneWithProgress(std::string sceneName, rl::Ref<rl::ui::Image> bar, rl::Ref<rl::ui::Text> label) {
    const auto op = rl::world().loadSceneAsync(sceneName);
    // A failed or superseded load never completes; waiting on it would only spin.
    while (!op->isDone && !op->failed) {
        const float fill = loadingBarFill(op->progress);
        if (rl::ui::Image* image = bar.get()) image->fillAmount = fill;
        if (rl::ui::Text* text = label.get()) text->text = loadingPercentLabel(fill);
        co_await rl::nextFrame();
    }
}

} // namespace ridgeline
