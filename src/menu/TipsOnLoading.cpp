#include "menu/TipsOnLoading.h"

#include "platform/engine/Random.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(TipsOnLoading)

void TipsOnLoading::onStart() {
    if (rl::ui::Text* tip = _tip.get()) tip->text = kFirstText;
    invokeRepeating("GetRandomTips", 0.0f, kTipSeconds);
}

void TipsOnLoading::GetRandomTips() {
    // No tips: keep what is shown rather than draw from an empty range.
    if (Tips.empty()) return;
    const int r = rl::Random::global().range(0, static_cast<int>(Tips.size()));
    if (rl::ui::Text* tip = _tip.get()) tip->text = Tips[static_cast<std::size_t>(r)];
}

} // namespace ridgeline
