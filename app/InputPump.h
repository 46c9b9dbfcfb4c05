#pragma once
// Turns SDL events into the world's input state and the UI's pointer events.
// Touch fingers and the mouse both reach the UI (fingers by their own ids);
// a focused text field or the open console takes the keyboard first.
#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace rl {
class World;
class UiSystem;
}

namespace rl::app {

class ConsoleOverlay;

class InputPump {
public:
    InputPump(World& world, UiSystem& ui, SDL_Window* window, ConsoleOverlay* console);
    ~InputPump();
    // Drains SDL's queue; call once per frame before the world's frame.
    void poll();

private:
    void handle(const SDL_Event& e);
    void key(const SDL_Event& e, bool down);
    float pixelScale() const;

    World& world_;
    UiSystem& ui_;
    SDL_Window* window_;
    ConsoleOverlay* console_;
    void* pad_ = nullptr; // SDL_GameController*
};

// SDL's key name in the console's form: lower case, "escape", "space", "w".
std::string keyName(int sdlKeycode);

} // namespace rl::app
