#pragma once
//   { "type": "StoryProp", "kind": "Truck", "color": "#6B7A4A", "accent": "#8A6A3A", "seed": 3 }
// A prop that tells what happened here, generated from its kind when the
// level loads (PropLayout.h): its main parts always, solid where they give
// cover, and its small clutter (lights, goods, ferns) only at High. `color`
// paints the body (a vehicle's, a crane's, a hull, a pine's needles),
// `accent` the stripes, boards and trim.
#include "levelplay/scenery/PropLayout.h"
#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class StoryProp : public rl::Component {
    RL_COMPONENT(StoryProp)
public:
    PropKind kind = PropKind::Truck;
    float size = 0.0f; // the kind's own measure, 0: its default
    int seed = 1;
    rl::Color color{0.42f, 0.45f, 0.3f, 1.0f};
    rl::Color accent{0.55f, 0.42f, 0.25f, 1.0f};

    // Lays the prop out unless it is there already (a copy carries it).
    void Build();

    static void reflect(rl::TypeBuilder<StoryProp>& t);

protected:
    void onCreate() override { Build(); }
};

} // namespace ridgeline
