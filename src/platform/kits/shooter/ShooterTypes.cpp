/*
 * Calls staticType() on a list of the shooter kit's component types, from the player and weapons
 * to the view and scope helpers, for the registration it brings; the results are dropped.
 */
#include "platform/kits/shooter/ShooterTypes.h"

#include "platform/kits/shooter/Grenade.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterNpc.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/viewmodel/GunModel.h"
#include "platform/kits/shooter/viewmodel/ViewModelMotion.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/kits/shooter/view/AimSway.h"
#include "platform/kits/shooter/view/BulletCamera.h"
#include "platform/kits/shooter/view/PlayerView.h"
#include "platform/kits/shooter/view/ScopeReticle.h"
#include "platform/kits/shooter/scope/ScopeTouchControls.h"

namespace rl {

// A component that content is to name by type needs its own call here and its full header above,
// since the call goes through the class itself.
void registerShooterTypes() {
    ShooterPlayer::staticType();
    WeaponSet::staticType();
    Weapon::staticType();
    ViewModelMotion::staticType();
    GunModel::staticType();
    MouseLook::staticType();
    Grenade::staticType();
    ShooterNpc::staticType();
    BulletFlights::staticType();
    PlayerView::staticType();
    AimSway::staticType();
    ScopeReticle::staticType();
    ScopeTouchControls::staticType();
    BulletCamera::staticType();
}

} // namespace rl
