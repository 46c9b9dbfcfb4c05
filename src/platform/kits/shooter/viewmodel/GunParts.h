#pragma once
// The parts of a first-person gun by its class: receiver, barrel and muzzle
// device, sights or a scope, grip and trigger guard, magazine, stock, and
// what sets a class apart (a revolver's cylinder, a shotgun's pump, a sniper's
// bipod). Laid out along +z in the model's units with the muzzle at
// `muzzleZ`, so a model's muzzle flash stays where its content put it.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/reflect/TypeOf.h"
#include "platform/render/scene/MeshShape.h"

namespace rl {

enum class GunFrame { Pistol, Revolver, MachinePistol, Smg, Shotgun, Carbine, AssaultRifle, BattleRifle, Marksman, BoltSniper, AntiMateriel, MachineGun };
RL_ENUM(GunFrame, {{"Pistol", GunFrame::Pistol},
                   {"Revolver", GunFrame::Revolver},
                   {"MachinePistol", GunFrame::MachinePistol},
                   {"Smg", GunFrame::Smg},
                   {"Shotgun", GunFrame::Shotgun},
                   {"Carbine", GunFrame::Carbine},
                   {"AssaultRifle", GunFrame::AssaultRifle},
                   {"BattleRifle", GunFrame::BattleRifle},
                   {"Marksman", GunFrame::Marksman},
                   {"BoltSniper", GunFrame::BoltSniper},
                   {"AntiMateriel", GunFrame::AntiMateriel},
                   {"MachineGun", GunFrame::MachineGun}})

// What a part is made of; the model's colours fill them in.
enum class GunMaterial { Metal, DarkMetal, Furniture, Glass };

struct GunPart {
    std::string name;
    MeshShape shape = MeshShape::Box;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f}; // Euler degrees; cylinders stand along y, so 90 about x lays them along the gun
    glm::vec3 size{1.0f};
    GunMaterial material = GunMaterial::Metal;
};

std::vector<GunPart> gunParts(GunFrame frame, float muzzleZ, bool suppressed = false);

} // namespace rl
