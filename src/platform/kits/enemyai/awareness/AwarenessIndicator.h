#pragma once
// The small marker above an enemy's head (a child of the enemy's root with a
// MeshRenderer): hidden while the enemy is unaware or dead, in
// suspiciousColor while it is suspicious, in alertedColor once alerted. It
// keeps about the same size on screen at any range, so a marksman can read
// it through the scope at 150 m.
//
//   { "name": "Alert Marker", "position": [0, 2.35, 0],
//     "components": [{"type": "MeshRenderer", "shape": "Sphere", "size": [0.22, 0.22, 0.22], "lit": false},
//                    {"type": "AwarenessIndicator"}] }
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
    float growFrom = 12.0f; // metres from the view: nearer it keeps its size, farther it grows with distance

    static void reflect(TypeBuilder<AwarenessIndicator>& t);

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    Ref<MeshRenderer> renderer_;
    Ref<EnemyAwareness> awareness_;
};

} // namespace rl
