#pragma once
// The player's hands on the ads: pointer presses (mouse or fingers, in
// window pixels) and the device's back key, before the game sees them.
//
// A press on an ad belongs to the ad until it is released; a release over
// the button that was pressed works it, as buttons do:
//   close button   presenter close() (refused while the countdown runs)
//   call to action presenter click()
//   banner / mrec  presenter clickOverlay()
// While a full-screen ad is on screen it takes every press and every move,
// wherever they land; the game and its UI see none of them. Releases of
// presses the ads did not take go on to the game, so nothing it held stays
// held. The back key closes a full-screen ad once it can close, as a phone's
// does, and is the ad's (not the game's) until then.
#include <vector>

#include <glm/vec2.hpp>

#include "adview/AdScreenLayout.h"

namespace rl {
class AdPresenter;
}

namespace rl::app {

class AdInput {
public:
    explicit AdInput(AdPresenter& presenter) : presenter_(presenter) {}

    // Each returns true when the ads take the event (the game must not see it).
    bool pointerDown(int pointer, glm::vec2 position, glm::vec2 window);
    bool pointerMove(int pointer, glm::vec2 position, glm::vec2 window);
    bool pointerUp(int pointer, glm::vec2 position, glm::vec2 window);
    bool backKey();

    // A full-screen ad is on screen: keys, wheel and mouse looks are not the game's.
    bool holdsGame() const;
    // What the pointers held by the ads are pressing and still over, for the
    // painter's pressed look (the first such press; None when none).
    AdHit pressed() const;

private:
    struct Press {
        int pointer = 0;
        AdHit hit;
        bool over = true; // still over what it pressed
    };
    Press* find(int pointer);

    AdPresenter& presenter_;
    std::vector<Press> presses_;
};

} // namespace rl::app
