#pragma once
//   { "type": "BulletCameraHud", "level": "/Game/GameController", "hud": ["/Canvas"] }     in levels/game.json
//
// Clears the screen for the last kill's replay: while the player's bullet
// camera plays, the listed HUD canvases fade out (their CanvasGroup's alpha,
// one added where there is none), and they come back as it ends. Only the
// alpha is touched: what the level shows or hides stays the level's.
#include <vector>

#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class BulletCameraHud : public rl::Component {
    RL_COMPONENT(BulletCameraHud)
public:
    rl::Ref<rl::GameObject> level; // the GameController's object
    std::vector<rl::Ref<rl::GameObject>> hud;

    static void reflect(rl::TypeBuilder<BulletCameraHud>& t);

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    void show(bool on);
    bool hidden_ = false;
    std::vector<float> alphas_; // as they were before the replay
};

} // namespace ridgeline
