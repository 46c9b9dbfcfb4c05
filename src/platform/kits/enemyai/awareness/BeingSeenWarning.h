#pragma once
// The heads-up warning that the player is being seen (on a HUD object that
// stays active; it shows and hides `panel`). "Watched" while an enemy that
// sees him is making up its mind (its notice meter past showFrom), "spotted"
// once an alerted one has him in sight; it stays up holdSeconds after the
// last sighting, so the few sight tests a second do not make it flicker.
//
//   { "type": "BeingSeenWarning", "panel": "Panel", "background": "Panel", "label": "Panel/Label",
//     "watchedText": "YOU ARE BEING WATCHED", "spottedText": "SPOTTED!" }
#include <string>

#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rl {

class BeingSeenWarning : public Component {
    RL_COMPONENT(BeingSeenWarning)
public:
    Ref<GameObject> panel;
    Ref<ui::Image> background;
    Ref<ui::Text> label;
    std::string watchedText = "YOU ARE BEING WATCHED";
    std::string spottedText = "SPOTTED!";
    Color watchedColor{0.85f, 0.55f, 0.05f, 0.85f};
    Color spottedColor{0.8f, 0.1f, 0.06f, 0.9f};
    float showFrom = 0.2f;
    float holdSeconds = 0.6f;

    static void reflect(TypeBuilder<BeingSeenWarning>& t);

protected:
    void onUpdate() override;

private:
    double shownUntil_ = -1.0;
    bool spotted_ = false;
};

} // namespace rl
