#pragma once
// { "type": "ReloadRing", "level": "/Game/GameController", "ring": "/Canvas/Crosshair/Reload Ring" }
//
// A ring around the crosshair that fills while the weapon in hand reloads
// (`ring`: a radially filled Image, shown only then), and a double click
// when the magazine is in.
#include <string>

#include "platform/reflect/ComponentType.h"
#include "platform/ui/Image.h"

namespace rl {
class Weapon;
}

namespace ridgeline {

class GameController;

class ReloadRing : public rl::Component {
    RL_COMPONENT(ReloadRing)
public:
    rl::Ref<GameController> level;
    rl::Ref<rl::ui::Image> ring;
    std::string sound = "reloaded";

    static void reflect(rl::TypeBuilder<ReloadRing>& t);

protected:
    void onUpdate() override;

private:
    const rl::Weapon* reloading_ = nullptr; // the weapon whose reload the ring shows
    int roundsBefore_ = 0;
};

} // namespace ridgeline
