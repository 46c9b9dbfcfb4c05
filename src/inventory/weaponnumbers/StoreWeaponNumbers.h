#pragma once
// The numbers the store shows for a weapon of the catalog: those of the gun
// itself, read from the shooter kit's prefab by the catalog record's
// VantorWeaponOrderIndex (WeaponSheet.h), so the store never promises what
// the gun in a level does not do. The catalog's description says what the
// gun is like in words; the numbers follow it.
#include <string>

namespace ridgeline {

// "Damage 28, range 250 m, 667 rpm, 30 rounds, 880 m/s"; empty (with a log
// line, once) when the kit's prefab does not load or has no such weapon.
std::string storeWeaponNumbers(int vantorWeaponOrderIndex);

} // namespace ridgeline
