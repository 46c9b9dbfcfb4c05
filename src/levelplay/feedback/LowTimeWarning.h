#pragma once
// { "type": "LowTimeWarning", "level": "/Game/GameController" }
//
// The last `warnBelow` seconds of the mission clock: the level's clock label
// turns `warningColor` and every second ticks, until the mission ends or
// the clock has run out. The label's text stays the level's; its own colour
// comes back when the warning ends.
#include <string>

#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class GameController;

class LowTimeWarning : public rl::Component {
    RL_COMPONENT(LowTimeWarning)
public:
    rl::Ref<GameController> level;
    float warnBelow = 10.0f;
    rl::Color warningColor{1.0f, 0.23f, 0.19f, 1.0f};
    std::string sound = "clocktick";

    bool warning() const { return warning_; }

    static void reflect(rl::TypeBuilder<LowTimeWarning>& t);

protected:
    void onUpdate() override;

private:
    bool warning_ = false;
    rl::Color normal_;
    long lastSecond_ = -1; // the whole second last ticked
};

} // namespace ridgeline
