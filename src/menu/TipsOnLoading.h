#pragma once
// A gameplay tip on a loading panel, replaced by a random one from `Tips`
// at once and then every five seconds of game time while the panel lives.
// The same tip may come twice in a row. An empty list leaves the first text.
#include <string>
#include <vector>

#include "platform/reflect/ComponentType.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class TipsOnLoading : public rl::Component {
    RL_COMPONENT(TipsOnLoading)
public:
    static constexpr const char* kFirstText = "One of the most rewarding parts of playing games.";
    static constexpr float kTipSeconds = 5.0f;

    rl::Ref<rl::ui::Text> _tip;
    std::vector<std::string> Tips;

    // Shows a uniformly random entry of Tips (the game's random source).
    void GetRandomTips();

    static void reflect(rl::TypeBuilder<TipsOnLoading>& t) {
        t.field("_tip", &TipsOnLoading::_tip).field("Tips", &TipsOnLoading::Tips).op("GetRandomTips", &TipsOnLoading::GetRandomTips);
    }

protected:
    void onStart() override;
};

} // namespace ridgeline
