#pragma once
//   { "type": "WeaponInHandPanel", "player": "/Actors/Player",
//     "icon": "GunIcon", "nameText": "WeaponName" }
// The ammo panel's picture and name of the weapon in hand, followed every
// frame (switching, pick-ups). A weapon of the catalog shows its catalog
// picture and title; one the catalog does not sell (the hands, the grenade)
// shows its object's name over fallbackSprite, or no picture when that is "".
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class WeaponInHandPanel : public rl::Component {
    RL_COMPONENT(WeaponInHandPanel)
public:
    rl::Ref<rl::GameObject> player; // the shooter kit's player root
    rl::Ref<rl::ui::Image> icon;
    rl::Ref<rl::ui::Text> nameText;
    std::string fallbackSprite;

    void Refresh();

    static void reflect(rl::TypeBuilder<WeaponInHandPanel>& t) {
        t.field("player", &WeaponInHandPanel::player)
            .field("icon", &WeaponInHandPanel::icon)
            .field("nameText", &WeaponInHandPanel::nameText)
            .field("fallbackSprite", &WeaponInHandPanel::fallbackSprite)
            .op("Refresh", &WeaponInHandPanel::Refresh);
    }

protected:
    void onUpdate() override { Refresh(); }

private:
    int shownSlot_ = -2; // the order position shown, so a steady frame changes nothing
};

} // namespace ridgeline
