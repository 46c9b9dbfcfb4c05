#pragma once
//   "profile": {"muzzleVelocity": 850, "sightsZoom": 1.5, "zoomSteps": [15, 8, 4], "sway": 0.35}
//
// How a gun handles at the eye, on each Weapon of the kit's weapon list: the
// numbers the sights, the scope and a round's flight read, kept in this one
// record. A round with no muzzle velocity arrives at once (pistols, SMGs,
// shotguns); a rifle's round flies (Ballistics.h).
#include <vector>

#include "platform/reflect/TypeOf.h"

namespace rl {

struct WeaponProfile {
    static constexpr const char* typeName = "WeaponProfile";

    float muzzleVelocity = 0.0f; // metres a second; 0: hitscan
    float sightsZoom = 1.4f;     // magnification down the iron sights
    // A scoped gun's fields of view (vertical degrees), widest first; the
    // scope opens at the first. Empty: the one step of scopeFieldOfView.
    std::vector<float> zoomSteps;
    float sway = 0.4f; // degrees the scope drifts standing still

    static void reflect(TypeBuilder<WeaponProfile>& t) {
        t.field("muzzleVelocity", &WeaponProfile::muzzleVelocity)
            .field("sightsZoom", &WeaponProfile::sightsZoom)
            .field("zoomSteps", &WeaponProfile::zoomSteps)
            .field("sway", &WeaponProfile::sway);
    }
};

} // namespace rl
