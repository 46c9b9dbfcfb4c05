#pragma once
// { "type": "KillConfirmation", "label": "/Canvas/Kill Confirmation/Text" }
//
// Confirms every kill under the crosshair: "KILL 187 m", the distance the
// kill report gives, whole metres. A head shot keeps the level's own
// head-shot banner instead (the report names `headShotBody`). The object
// shows (its CanvasGroup) for `seconds`, fading over the last third.
#include <cstdint>
#include <string>

#include "platform/reflect/ComponentType.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class KillConfirmation : public rl::Component {
    RL_COMPONENT(KillConfirmation)
public:
    rl::Ref<rl::ui::Text> label;
    std::string format = "KILL {distance} m";
    std::string headShotBody = "NeckHead";
    float seconds = 1.6f;

    // The label's text for a kill at `distance` metres.
    std::string textFor(float distance) const;
    float shown() const { return shown_; }

    static void reflect(rl::TypeBuilder<KillConfirmation>& t);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    std::uint64_t seen_ = 0;
    float left_ = 0.0f; // seconds still to show
    float shown_ = 0.0f;
};

} // namespace ridgeline
