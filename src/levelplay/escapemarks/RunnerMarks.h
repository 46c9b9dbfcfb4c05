#pragma once
//   { "type": "RunnerMarks", "mark": "Mark", "arrow": "Arrow", "height": 2.6, "markLabel": "Label" }
//
// Escape missions: a mark over every target running for an exit (runners
// close together on the screen share the nearest one's label), and, when
// the nearest runner is off the screen, an arrow at the left or right edge,
// the way to turn, with his distance (the text child of `arrow` reads
// "< RUNNER 85 m"). Through the scope the marks would sit on the lens and
// are hidden (the runner's own alert marker shows there); the arrow, on the
// mask beside the lens, shows while he is outside it.
#include <string>

#include <glm/vec2.hpp>

#include "levelplay/hud/ScreenMarks.h"
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class EscapeObjective;

class RunnerMarks : public rl::Component {
    RL_COMPONENT(RunnerMarks)
public:
    rl::Ref<rl::GameObject> mark;  // the picture of one mark, copied per runner
    rl::Ref<rl::GameObject> arrow; // the edge arrow: an element with a Text child
    float height = 2.6f;           // above a runner's feet, over his head
    float edgeMargin = 0.03f;      // of the screen's height, between the arrow and the edge
    std::string label = "RUNNER {distance} m";
    std::string markLabel = "Label"; // the mark's child whose text would overlap a neighbour's

    int shownMarks = 0;    // on screen now
    int shownLabels = 0;   // labels of those marks shown: one for each group that would overlap
    bool arrowShown = false;
    std::string arrowText; // what the arrow reads

    static void reflect(rl::TypeBuilder<RunnerMarks>& t);

    // Where the arrow's centre goes on a screen of `size` pixels, `inset`
    // pixels in from the edges: on the side the runner is to (-1 left, +1
    // right) at `height` pixels down, kept to the screen's middle band where
    // no HUD panel is.
    static glm::vec2 edgePoint(int side, float height, glm::ivec2 size, glm::vec2 inset);

protected:
    void onLateUpdate() override;

private:
    void showArrow(bool shown);
    // Hides the labels that would lie over the label of a nearer runner's mark.
    void spaceLabels();

    rl::Ref<EscapeObjective> escape_;
    double nextLookUp_ = 0.0;
    ScreenMarks drawn_;
};

} // namespace ridgeline
