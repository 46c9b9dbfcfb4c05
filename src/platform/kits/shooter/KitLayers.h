#pragma once
// The object layers the shooter and enemy kits agree on, and the masks their
// rays use. Level geometry stays on the default layer (0); anything that
// should stop bullets goes on a layer the shot mask keeps.
#include "platform/physics/PhysicsQuery.h"

namespace rl::kit {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kPlayerLayer = 8;      // the player's walking capsule
inline constexpr int kEnemyBodyLayer = 12;  // enemies' walking capsules (hit boxes take the shots)
inline constexpr int kHitBoxLayer = 13;     // enemies' body-part boxes
inline constexpr int kProjectileLayer = 14; // thrown grenades

// Bullets and the aim ray: everything but the shooter's own capsule, the
// enemies' coarse capsules (their hit boxes are inside), grenades in flight
// and objects marked to be ignored.
inline constexpr LayerMask kShotMask = kAllLayers & ~layerBit(kPlayerLayer) & ~layerBit(kEnemyBodyLayer) &
                                       ~layerBit(kProjectileLayer) & ~layerBit(kIgnoreRaycastLayer);

// An enemy's line of sight: only what hides the player, not the player nor
// anyone's body parts.
inline constexpr LayerMask kSightMask = kShotMask & ~layerBit(kHitBoxLayer);

// What a walking character bumps into: not hit boxes (its own or others').
inline constexpr int kWalkerCollisionMask =
    static_cast<int>(kAllLayers & ~layerBit(kHitBoxLayer) & ~layerBit(kProjectileLayer) & ~layerBit(kIgnoreRaycastLayer));

// The tag of surfaces that ring when shot; auto-fire takes them as targets.
inline constexpr const char* kMetalTag = "Metal";

// A round striking near an enemy is heard this far from where it lands.
inline constexpr float kImpactNoiseRange = 20.0f;

} // namespace rl::kit
