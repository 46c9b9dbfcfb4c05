#pragma once
//   {"type": "FailReasonText", "timeUp": "Time ran out.", "playerKilled": "You were killed."}
//
// The fail screen's line saying how the mission was lost, on a Text; written
// each time the screen opens, from the level's objective set.
#include <string>

#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class FailReasonText : public rl::Component {
    RL_COMPONENT(FailReasonText)
public:
    std::string timeUp = "Time ran out before the last target fell.";
    std::string playerKilled = "You were killed in action.";
    std::string bodyShot = "A kill that was not a head shot: this mission allows head shots only.";
    std::string targetEscaped = "A target reached the exit and got away.";
    std::string bomberReached = "The bomber reached his target.";
    // While nothing says why (a fail screen opened by hand).
    std::string unknown = "Regroup and try again.";

    static void reflect(rl::TypeBuilder<FailReasonText>& t);

protected:
    void onEnable() override;
};

} // namespace ridgeline
