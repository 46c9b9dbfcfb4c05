#pragma once
// { "type": "HitFeedback", "killMarker": "/Canvas/Crosshair/Kill Marker" }
//
// The hit marker's sound, and its kill variant: each round of the player's
// that strikes a living enemy ticks (the kit flashes the white marker), and
// each kill flashes `killMarker` (larger, red: its CanvasGroup's alpha) for
// `seconds` with the kill chime instead.
#include <cstdint>
#include <string>

#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class HitFeedback : public rl::Component {
    RL_COMPONENT(HitFeedback)
public:
    rl::Ref<rl::GameObject> killMarker;
    float seconds = 0.5f;
    std::string hitSound = "hitmarker";
    std::string killSound = "killconfirm";

    // How strongly the kill variant shows now, 0..1.
    float killShown() const { return kill_; }

    static void reflect(rl::TypeBuilder<HitFeedback>& t);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    std::uint64_t seen_ = 0;
    float kill_ = 0.0f;
};

} // namespace ridgeline
