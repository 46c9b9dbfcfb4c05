/*
 * Drains SDL's event queue and hands each event to the console overlay, the ads, the UI or the
 * world's input. poll() first brings the mouse mode in line with what the world wants, then
 * handle() sorts the events by type. Keys are offered in a fixed order: console, full-screen ad,
 * text field, game. Positions are converted to drawable pixels before anyone sees them. relative_
 * remembers the mode SDL last accepted, and the mouse cases depend on it to tell a pointer from a
 * captured mouse.
 */
#include "InputPump.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "ConsoleOverlay.h"
#include "PointerHold.h"
#include "adview/AdInput.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/World.h"
#include "platform/input/MouseRouter.h"
#include "platform/ui/UiSystem.h"

namespace rl::app {

// Lower-cases SDL's key name, so "Return" becomes "return" and "AC Back" becomes "ac back", the
// spellings compared against here and in the console. A key SDL has no name for gives an empty
// string.
std::string keyName(int sdlKeycode) {
    std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
    // tolower needs a value in unsigned char range; a plain negative char from a non-ASCII name
    // would be undefined behaviour.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

namespace {

// Null for a button the game has no name for; the caller then drops the event.
const char* padButtonName(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "pad_a";
    case SDL_CONTROLLER_BUTTON_B: return "pad_b";
    case SDL_CONTROLLER_BUTTON_X: return "pad_x";
    case SDL_CONTROLLER_BUTTON_Y: return "pad_y";
    case SDL_CONTROLLER_BUTTON_BACK: return "escape"; // the device back key
    case SDL_CONTROLLER_BUTTON_START: return "pad_start";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "pad_lb";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "pad_rb";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "pad_ls";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "pad_rs";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "pad_up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "pad_down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "pad_left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "pad_right";
    default: return nullptr;
    }
}

} // namespace

// console and ads may be null, and each use checks for that. The world, the UI and the window must
// outlive the pump.
InputPump::InputPump(World& world, UiSystem& ui, SDL_Window* window, ConsoleOverlay* console, AdInput* ads)
    : world_(world), ui_(ui), window_(window), console_(console), ads_(ads),
      mouse_(std::make_unique<MouseRouter>(world.input(), ui)) {
    // Fingers are handled as fingers; SDL must not also fake a mouse from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL counts subsystem starts, so this one is paired with the quit in the destructor.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputPump::~InputPump() {
    // The pad has to be closed while its subsystem is still running.
    if (pad_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad_));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A drawable 1600 wide in a window 800 wide gives 2. A window of zero width gives 1 instead of a
// division by zero.
float InputPump::pixelScale() const {
    // Window coordinates to drawable pixels (high-density displays).
    int w = 1, h = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

// Each side is at least 1, even when SDL reports a drawable of size zero.
glm::vec2 InputPump::drawableSize() const {
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return {static_cast<float>(std::max(dw, 1)), static_cast<float>(std::max(dh, 1))};
}

bool InputPump::adsHoldGame() const { return ads_ && ads_->holdsGame(); }

// True when the ads took the finger, and the UI must then not see it. Whatever is neither down nor
// motion counts as up, so pass only the three finger event types.
bool InputPump::fingerToAds(unsigned type, int finger, glm::vec2 position) {
    if (!ads_) return false;
    if (type == SDL_FINGERDOWN) return ads_->pointerDown(finger, position, drawableSize());
    if (type == SDL_FINGERMOTION) return ads_->pointerMove(finger, position, drawableSize());
    return ads_->pointerUp(finger, position, drawableSize());
}

void InputPump::poll() {
    // Done before the events, so they are sorted by the mode in force for this frame.
    applyCapture();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void InputPump::applyCapture() {
    mouse_->sync();
    const bool captured = world_.input().mouseCaptured();
    if (captured == relative_) return;
    // Relative mode hides the cursor and keeps reporting motion at the window's edge.
    if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0) return;
    // Recorded only after SDL agreed. On a failure the old value stays, so the next poll tries
    // again.
    relative_ = captured;
    if (!captured) {
        // The cursor comes back where the UI last saw it.
        const float scale = pixelScale();
        // The world's cursor is in drawable pixels but SDL warps in window coordinates: 400 at
        // scale 2 becomes 200.
        const glm::vec2 at = world_.input().cursor() / (scale > 0.0f ? scale : 1.0f);
        SDL_WarpMouseInWindow(window_, static_cast<int>(at.x), static_cast<int>(at.y));
    }
}

void InputPump::key(const SDL_Event& e, bool down) {
    const std::string name = keyName(e.key.keysym.sym);
    if (down && !e.key.repeat && name == "`" && console_) {
        // Only a fresh press toggles, or holding the key would flicker the console. The "`" text
        // event that may follow is dropped by the console's textInput().
        console_->toggle();
        return;
    }
    if (console_ && console_->open()) {
        // Repeats are passed on, so a held backspace keeps deleting. Releases are swallowed.
        if (down) console_->keyDown(name);
        return;
    }
    if (adsHoldGame()) {
        // The full-screen ad has the keys; the back key closes it once it can close.
        if (down && !e.key.repeat && (name == "escape" || name == "ac back")) ads_->backKey();
        if (!down) world_.input().releaseKey(name); // nothing held before the ad stays held
        return;
    }
    if (down) {
        // The UI is asked first and also gets repeats, which text editing needs; the world gets
        // just the first press.
        if (ui_.keyDown(name)) return; // a text field took it
        if (!e.key.repeat) world_.input().pressKey(name);
    } else {
        world_.input().releaseKey(name);
    }
}

// Used when focus or the foreground is lost, because the matching releases may then go to another
// window and never arrive here.
void InputPump::letGoOfEverything() {
    ui_.cancelPointers();
    world_.input().releaseAll();
}

// Several window events can describe one change, so only a real change reaches the callback.
// Minimised followed by hidden reports the background once; restored followed by shown reports the
// foreground once.
void InputPump::applicationState(bool foreground) {
    if (!foreground) letGoOfEverything();
    if (foreground == !inBackground_) return; // no change
    inBackground_ = !foreground;
    if (appState_) appState_(foreground);
}

void InputPump::handle(const SDL_Event& e) {
    const float scale = pixelScale();
    switch (e.type) {
    case SDL_QUIT:
        AppServices::instance().quit();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Losing focus alone lets go of the input but is not reported as leaving the app; that
            // takes a minimise, a hide or a background event.
            letGoOfEverything();
            focused_ = false;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) applicationState(false);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) applicationState(true);
        // A browser tab that is hidden or shown again.
        if (e.window.event == SDL_WINDOWEVENT_HIDDEN) applicationState(false);
        if (e.window.event == SDL_WINDOWEVENT_SHOWN) applicationState(true);
        break;
    case SDL_APP_DIDENTERBACKGROUND:
        applicationState(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        applicationState(true);
        break;
    case SDL_KEYDOWN:
        key(e, true);
        break;
    case SDL_KEYUP:
        key(e, false);
        break;
    case SDL_TEXTINPUT:
        // Typed characters follow the same precedence as keys: an open console first, then a text
        // field being edited, unless a full-screen ad is up.
        if (console_ && console_->open()) {
            console_->textInput(e.text.text);
        } else if (ui_.editingText() && !adsHoldGame()) {
            ui_.textInput(e.text.text);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Play wants the mouse and the browser has not handed it over yet:
        // this press is the one that takes it (SDL asks for the lock).
        if (relative_ && !pointerHeld()) break;
        const glm::vec2 p(e.button.x * scale, e.button.y * scale);
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // The mouse is pointer 0 to the ads. A captured mouse has no visible pointer to click an
        // ad with, so it is not offered.
        if (e.button.button == SDL_BUTTON_LEFT && ads_ && !relative_) {
            const bool taken = down ? ads_->pointerDown(0, p, drawableSize()) : ads_->pointerUp(0, p, drawableSize());
            if (taken) break;
        }
        // Only presses stop here. A release goes on, so a button held when the ad appeared does
        // not stay down.
        if (down && adsHoldGame()) break; // no shots under a full-screen ad
        // The cursor moves before the button is reported, so the click lands where it was made.
        if (!relative_) world_.input().setCursor(p);
        // SDL counts buttons from 1 and the router from 0: left is 0, middle 1, right 2.
        mouse_->button(e.button.button - 1, down);
        break;
    }
    case SDL_MOUSEMOTION: {
        if (relative_ && !pointerHeld()) break; // a free pointer over the page does not look around
        const glm::vec2 p(e.motion.x * scale, e.motion.y * scale);
        if (!relative_ && ads_ && ads_->pointerMove(0, p, drawableSize())) break;
        const glm::vec2 delta(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
        mouse_->moveTo(p, delta);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (adsHoldGame()) break;
        mouse_->wheel(static_cast<float>(e.wheel.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int dw = 1, dh = 1;
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        // SDL gives finger positions as fractions of the window, so 0.5 on a drawable 1920 wide is
        // pixel 960.
        const glm::vec2 p(e.tfinger.x * dw, e.tfinger.y * dh);
        // Finger ids are offset so they never meet the mouse's pointer 0.
        const int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
        // Marked before the ads are asked, so a touch that an ad takes still counts.
        world_.input().markTouchSeen();
        if (fingerToAds(e.type, id, p)) break; // a tap on an ad, or anything under a full-screen ad
        if (e.type == SDL_FINGERDOWN) {
            world_.input().fingerDown();
            ui_.pointerDown(id, p);
        }
        if (e.type == SDL_FINGERMOTION) ui_.pointerMove(id, p);
        if (e.type == SDL_FINGERUP) ui_.pointerUp(id, p);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // One pad at a time: others are ignored while this one is open. SDL also sends this event
        // for pads already plugged in at start-up.
        if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (pad_) {
            SDL_GameControllerClose(static_cast<SDL_GameController*>(pad_));
            // Cleared so that the next pad added can be opened.
            pad_ = nullptr;
        }
        break;
    case SDL_CONTROLLERAXISMOTION: {
        // SDL's range is -32768 to 32767, so the lowest value divides to slightly below -1 and
        // needs the clamp.
        const float v = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
        Input& in = world_.input();
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: in.setAxis("pad_leftx", v); break;
        case SDL_CONTROLLER_AXIS_LEFTY: in.setAxis("pad_lefty_up", -v); break; // SDL's y grows downwards
        case SDL_CONTROLLER_AXIS_RIGHTX: in.setAxis("pad_rightx", v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: in.setAxis("pad_righty_up", -v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
            // Triggers act as buttons past half travel.
            const char* name = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "pad_lt" : "pad_rt";
            // A raw value of 16384 presses and 16383 releases. No earlier state is kept here, so
            // each motion event past the middle calls pressKey again.
            if (v > 0.5f) {
                in.pressKey(name);
            } else {
                in.releaseKey(name);
            }
            break;
        }
        default: break;
        }
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* name = padButtonName(e.cbutton.button)) {
            // Under a full-screen ad a press can only be the back button closing it. Releases skip
            // this branch and reach the world, so a button held from before the ad is let go.
            if (e.type == SDL_CONTROLLERBUTTONDOWN && adsHoldGame()) {
                if (e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) ads_->backKey();
            } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                world_.input().pressKey(name);
            } else {
                world_.input().releaseKey(name);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace rl::app
