#pragma once
// Marks on the HUD that show where the targets are (on a full-screen HUD
// element; its inactive child `mark` is the picture of one mark, copied as
// many times as there are targets). Through the drone cut shot it marks the
// spawn points of the level being played for the mode, where the enemies
// will appear; once they stand in the level, each living one for the first
// `seconds` of play (none while the scope is up). Each mark sits over its target as the camera that draws
// the world sees it, and is hidden behind that camera or off the screen.
//
//   { "type": "TargetMarks", "mark": "Mark", "seconds": 8, "height": 2.6, "maxMarks": 24 }
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "levelplay/hud/ScreenMarks.h"
#include "platform/reflect/ComponentType.h"

namespace rl {
class KitEnemy;
}

namespace ridgeline {

class GameController;

class TargetMarks : public rl::Component {
    RL_COMPONENT(TargetMarks)
public:
    rl::Ref<rl::GameObject> mark; // anchored at the lower-left corner; its pivot sits on the target
    float seconds = 8.0f;
    float height = 2.6f;          // above a spawn point's ground, where a head would be, and a little more
    int maxMarks = 24;            // the nearest targets only: a crowd would bury the screen

    int shownMarks = 0; // on screen now

    static void reflect(rl::TypeBuilder<TargetMarks>& t);

protected:
    void onLateUpdate() override;

private:
    std::vector<glm::vec3> targets();
    void place(const std::vector<glm::vec3>& points);

    rl::Ref<GameController> controller_;
    ScreenMarks drawn_;
    // Found at the latest refresh; the handle tells when one is gone.
    std::vector<std::pair<rl::Ref<rl::Component>, const rl::KitEnemy*>> enemies_;
    double refreshAt_ = 0.0;
    double playFrom_ = -1.0; // when the enemies first stood in the level (-1: not yet)
    bool over_ = false;      // the first seconds of play are over: nothing more to mark
};

} // namespace ridgeline
