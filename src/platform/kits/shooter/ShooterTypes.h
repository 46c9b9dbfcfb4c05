#pragma once
// Registers the shooter kit's component types so content can name them:
// ShooterPlayer, WeaponSet, Weapon, MouseLook, Grenade, ShooterNpc.
// The app calls it once at boot; calling again is harmless.
namespace rl {

void registerShooterTypes();

} // namespace rl
