#pragma once
// Turns SDL events into the world's input state and the UI's pointer events.
// Touch fingers and the mouse both reach the UI (fingers by their own ids);
// a focused text field or the open console takes the keyboard first.
// The ads on screen come before the game: a press on an ad is the ad's, and
// while a full-screen ad is up the game and its UI get no presses, moves,
// wheel or keys (the back key goes to the ad; see AdInput).
// The mouse goes through a MouseRouter: captured for looking (SDL's relative
// mode, cursor hidden) while play asks for it and nothing holds it back,
// a free cursor over the UI otherwise. A finger marks the touch controls seen.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;
union SDL_Event;

namespace rl {
class MouseRouter;
class World;
class UiSystem;
}

namespace rl::app {

class AdInput;
class ConsoleOverlay;

class InputPump {
public:
    InputPump(World& world, UiSystem& ui, SDL_Window* window, ConsoleOverlay* console, AdInput* ads = nullptr);
    ~InputPump();
    // Drains SDL's queue; call once per frame before the world's frame.
    void poll();
    // Told when the application leaves (false) or returns to (true) the
    // foreground: minimised and restored on a desktop, a phone's lifecycle.
    void onApplicationState(std::function<void(bool foreground)> handler) { appState_ = std::move(handler); }
    // The window has the keyboard and mouse (a lost focus lets go of the mouse).
    bool focused() const { return focused_; }

private:
    void handle(const SDL_Event& e);
    void key(const SDL_Event& e, bool down);
    float pixelScale() const;
    // The ads' side of input (null: no ads).
    bool adsHoldGame() const;
    bool fingerToAds(unsigned type, int finger, glm::vec2 position);
    glm::vec2 drawableSize() const;
    // No release comes for what is held when the window loses focus: let it all go.
    void letGoOfEverything();
    void applicationState(bool foreground);
    // SDL's relative mode follows Input's capture state.
    void applyCapture();

    World& world_;
    UiSystem& ui_;
    SDL_Window* window_;
    ConsoleOverlay* console_;
    AdInput* ads_;
    void* pad_ = nullptr; // SDL_GameController*
    std::function<void(bool)> appState_;
    bool inBackground_ = false;
    bool focused_ = true;
    bool relative_ = false;
    std::unique_ptr<MouseRouter> mouse_;
};

// SDL's key name in the console's form: lower case, "escape", "space", "w".
std::string keyName(int sdlKeycode);

} // namespace rl::app
