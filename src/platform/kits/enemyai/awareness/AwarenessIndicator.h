#pragma once
// The small marker above an enemy's head (a child of the enemy's root with a
// MeshRenderer): hidden while the enemy is unaware or dead, in
// suspiciousColor while it is suspicious, in alertedColor once alerted. Its
// size on screen stays between minScreen and maxScreen (fractions of the
// screen's height) at any range and field of view: readable unscoped at
// 150 m, and through a 24x scope no larger than a dot above the head. It
// grows upwards from where the content puts its lowest point, lifted by
// screenGap more, so it never covers the head it stands over.
//
//   { "name": "Alert Marker", "position": [0, 2.3, 0],
//     "components": [{"type": "MeshRenderer", "shape": "Sphere", "size": [0.2, 0.2, 0.2], "lit": false},
//                    {"type": "AwarenessIndicator", "minScreen": 0.012, "maxScreen": 0.022}] }
#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class EnemyAwareness;
class MeshRenderer;

class AwarenessIndicator : public Component {
    RL_COMPONENT(AwarenessIndicator)
public:
    Color suspiciousColor{1.0f, 0.78f, 0.1f, 1.0f};
    Color alertedColor{1.0f, 0.16f, 0.1f, 1.0f};
    float minScreen = 0.012f; // of the screen's height: farther off it grows to this
    float maxScreen = 0.022f; // and never more, however narrow the view
    float screenGap = 0.004f; // of the screen's height, between the content's lowest point and the marker

    // The scale for a marker `size` metres across seen from `distance` metres
    // through a vertical field of view of `fovDegrees`.
    float scaleFor(float size, float distance, float fovDegrees) const;

    static void reflect(TypeBuilder<AwarenessIndicator>& t);

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    Ref<MeshRenderer> renderer_;
    Ref<EnemyAwareness> awareness_;
    float bottom_ = 0.0f; // the content's lowest point of the marker, local height
    float size_ = 0.0f;   // the content's height of the marker
};

} // namespace rl
