/*
 * Matches pointer presses to the ad parts under them and acts on release. A press that lands on an
 * ad is remembered by pointer id, and its moves and release then belong to the ad wherever they
 * happen; the return values tell the caller whether the ad took the event.
 */
#include "adview/AdInput.h"

#include <algorithm>

#include "platform/adsdk/AdPresenter.h"

namespace rl::app {

bool AdInput::holdsGame() const { return presenter_.blocksGame(); }

// The result points into `presses_`, so it is good only until the vector next changes.
AdInput::Press* AdInput::find(int pointer) {
    const auto it = std::find_if(presses_.begin(), presses_.end(), [pointer](const Press& p) { return p.pointer == pointer; });
    return it == presses_.end() ? nullptr : &*it;
}

bool AdInput::pointerDown(int pointer, glm::vec2 position, glm::vec2 window) {
    const AdHit hit = hitTest(presenter_.describe(), AdScreenMapping(window), position);
    if (hit.target == AdTarget::None) return false;
    if (Press* press = find(pointer)) {
        *press = {pointer, hit, true}; // a down we never saw go up
    } else {
        presses_.push_back({pointer, hit, true});
    }
    return true;
}

bool AdInput::pointerMove(int pointer, glm::vec2 position, glm::vec2 window) {
    if (Press* press = find(pointer)) {
        press->over = hitTest(presenter_.describe(), AdScreenMapping(window), position) == press->hit;
        return true;
    }
    return holdsGame();
}

bool AdInput::pointerUp(int pointer, glm::vec2 position, glm::vec2 window) {
    Press* press = find(pointer);
    if (!press) return false;
    // Copied first, because the erase below ends the entry `press` points to.
    const AdHit pressedHit = press->hit;
    std::erase_if(presses_, [pointer](const Press& p) { return p.pointer == pointer; });
    // Acts only when released over what was pressed, and that is still on screen.
    if (hitTest(presenter_.describe(), AdScreenMapping(window), position) != pressedHit) return true;
    switch (pressedHit.target) {
    case AdTarget::Close: presenter_.close(); break;
    case AdTarget::CallToAction: presenter_.click(); break;
    case AdTarget::Overlay: presenter_.clickOverlay(pressedHit.overlayId); break;
    default: break;
    }
    return true;
}

bool AdInput::backKey() {
    if (!holdsGame()) return false;
    presenter_.close();
    return true;
}

// The first remembered press still over its target wins; with none, an empty hit is returned.
AdHit AdInput::pressed() const {
    for (const Press& p : presses_) {
        if (p.over) return p.hit;
    }
    return {};
}

} // namespace rl::app
