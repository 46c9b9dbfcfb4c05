#include "platform/kits/shooter/ShooterTypes.h"

#include "platform/kits/shooter/Grenade.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterNpc.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/viewmodel/GunModel.h"
#include "platform/kits/shooter/viewmodel/ViewModelMotion.h"
#include "platform/kits/shooter/WeaponSet.h"

namespace rl {

void registerShooterTypes() {
    ShooterPlayer::staticType();
    WeaponSet::staticType();
    Weapon::staticType();
    ViewModelMotion::staticType();
    GunModel::staticType();
    MouseLook::staticType();
    Grenade::staticType();
    ShooterNpc::staticType();
}

} // namespace rl
