/*
 * Fades the listed HUD canvases while the bullet camera plays. Each late update looks the camera
 * up afresh and passes the wanted state to show, which acts on a change alone. A missing level
 * object, controller or camera counts as not playing, so the HUD stays visible.
 */
#include "levelplay/shot/BulletCameraHud.h"

#include "levelplay/GameController.h"
#include "levelplay/ShooterRig.h"
#include "platform/kits/shooter/view/BulletCamera.h"
#include "platform/ui/CanvasGroup.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(BulletCameraHud)

void BulletCameraHud::reflect(rl::TypeBuilder<BulletCameraHud>& t) {
    t.field("level", &BulletCameraHud::level).field("hud", &BulletCameraHud::hud);
}

void BulletCameraHud::show(bool on) {
    // hidden_ is the opposite of shown, so a difference means nothing changes. Without this return
    // a second show(false) would save the zeroed alpha as the one to restore.
    if (on != hidden_) return;
    hidden_ = !on;
    alphas_.resize(hud.size(), 1.0f);
    for (std::size_t i = 0; i < hud.size(); ++i) {
        rl::GameObject* canvas = hud[i].get();
        if (!canvas) continue;
        auto* group = canvas->getComponent<rl::ui::CanvasGroup>();
        if (!group) group = &canvas->addComponent<rl::ui::CanvasGroup>();
        if (!on) alphas_[i] = group->alpha;
        group->alpha = on ? alphas_[i] : 0.0f;
    }
}

void BulletCameraHud::onLateUpdate() {
    const rl::GameObject* o = level.get();
    const GameController* controller = o ? o->getComponent<GameController>() : nullptr;
    const rl::BulletCamera* camera = controller ? ShooterRig(controller->Player.get()).bulletCamera() : nullptr;
    show(!(camera && camera->playing()));
}

// Brings the HUD back if the component is disabled in the middle of a replay.
void BulletCameraHud::onDisable() { show(true); }

} // namespace ridgeline
