#pragma once
//   { "type": "ScopeReticle", "weapons": "../../FPS Weapons", "lens": "Lens", "marks": ["Mark 200", "Mark 300"],
//     "markDistances": [200, 300], "rangeText": "Range", "windText": "Wind", "breathBar": "Breath/Fill" }
//                                                            on "Player HUD/Scope Overlay"
// What the scope shows around the picture: a mark under the centre for each
// distance of markDistances, placed by the holdover the rifle in hand needs
// there at the current zoom (hold that mark on the target and the round
// drops onto it), the range to what the centre is on, the mission's wind
// (speed, and arrows for the side it pushes a round to) and the breath bar.
#include <vector>

#include "platform/reflect/ComponentType.h"
#include "platform/render/scene/EnabledRegistry.h"

namespace rl {

class ScopeReticle : public Component {
    RL_COMPONENT(ScopeReticle)
public:
    Ref<GameObject> weapons;          // "FPS Weapons"
    Ref<GameObject> view;             // "FPS Camera" (the aim ray starts there)
    std::vector<Ref<GameObject>> marks;
    std::vector<float> markDistances; // metres, one per mark
    Ref<GameObject> rangeText;
    Ref<GameObject> windText;
    Ref<GameObject> breathBar;        // an Image filled horizontally
    Ref<GameObject> lens;             // the lens picture (LensArea.h reads where it is)
    float lensRadius = 500.0f;        // canvas units: marks beyond it are hidden
    float halfHeight = 540.0f;        // canvas units from the centre to the top of the view

    ~ScopeReticle() override;

    static void reflect(TypeBuilder<ScopeReticle>& t);
    // The one shown in `world` (its picture is active only while scoped), or
    // null. Asked by HUD pieces every frame, so it walks no hierarchy.
    static const ScopeReticle* shownIn(const World& world);

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    friend class EnabledRegistry<ScopeReticle>;
    FreshOnCopy<RegistrySlot> registrySlot_;
};

} // namespace rl
