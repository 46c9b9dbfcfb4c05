#pragma once
// The UI of one world: layout, pointer and keyboard routing, drawing.
//
// Routing: a press goes to the topmost element under the pointer that has a
// raycast target (an Image, or a Text with raycastTarget set; canvas groups
// may let pointers through); the first Button, Slider or InputField at or
// above it takes the press if it is interactable. That control becomes the
// world's selected object before any of its listeners run; a press on
// anything else clears the selection. A click is a press and a release on
// the same control. Moving a pressed pointer past the drag threshold hands
// it to the first Slider or ScrollRect above the press point (a drag on a
// list cancels the button's click). A touch control (TouchControl.h) at or
// above the press point, nearer it than any other control, keeps the
// pointer instead: that pointer's moves and release go to it alone until
// the pointer goes up, so each finger works its own control. The wheel
// scrolls the scroll view under the pointer. Drawing order is hierarchy
// order, later siblings on top, higher Canvas sortingOrder on top; hit
// testing is its reverse.
//
// The window layer feeds events in screen pixels (y down) at any time; they
// are queued and handled in the frame's Events phase, in order. Escape
// stays the engine's back key (Input); a focused input field also ends its
// edit on it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/TouchControl.h"
#include "platform/ui/UiDrawer.h"
#include "platform/ui/UiTree.h"

namespace rl {

class World;
class GameObject;

class UiSystem {
public:
    UiSystem(World& world, Renderer* renderer);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The world's UI system, or null when none is installed.
    static UiSystem* find(const World& world);
    // The world's UI system, installing one without a renderer when needed (tools, scripts).
    static UiSystem& forWorld(World& world);

    World& world() const { return world_; }
    // The window's drawable size; headless runs keep a virtual 1920x1080.
    void setScreenSize(glm::ivec2 size) { screen_ = glm::max(size, glm::ivec2(1)); }
    glm::ivec2 screenSize() const { return screen_; }
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }
    ui::SpriteLibrary& sprites() { return sprites_; }

    // --- Input, queued until the Events phase (or dispatchPending) ---
    void pointerDown(int pointerId, glm::vec2 position);
    void pointerMove(int pointerId, glm::vec2 position);
    void pointerUp(int pointerId, glm::vec2 position);
    // Every pointer lets go without clicking (the window lost focus or the app
    // went to the background, so no release will come): touch controls drop
    // what they hold, drags end.
    void cancelPointers();
    // Wheel notches, positive away from the user (towards the top of a list).
    void wheel(glm::vec2 position, float notches);
    void textInput(std::string_view utf8);
    // Keys by their SDL names ("backspace", "return", "escape"). True when a
    // focused input field takes the key, so the caller can keep it from the game.
    bool keyDown(std::string_view key);
    // An input field has focus (the window layer may start the text keyboard).
    bool editingText() const { return focused_.get() != nullptr; }
    void dispatchPending();
    // Gives input focus to the selected object's input field (ending the
    // previous field's edit); the Events phase does this every frame.
    void syncFocus();

    // --- Frame work, called by the phase hooks installUi adds ---
    // Events phase: handles queued input, keeps input focus in step with the
    // selected object, glides scroll views and sets control tints.
    void update(float unscaledSeconds);
    void layout();
    // Lays out, then submits every canvas (between the renderer's beginFrame and endFrame).
    void draw(Renderer& renderer);

    // --- Queries ---
    // As of the last layout (call layout() first when the scene may have changed).
    const ui::UiTree& tree() const { return tree_; }
    // These lay out first.
    // The topmost element with a raycast target at the point, null for none.
    GameObject* raycast(glm::vec2 screenPoint);
    // Whether the UI takes a press at the point (the game should not see it).
    // A touch look area lets it through: a mouse click there is still a shot.
    bool blocksPointer(glm::vec2 screenPoint);

private:
    enum class EventKind { Down, Move, Up, Cancel, Wheel, Text, Key };
    struct Event {
        EventKind kind;
        int pointer = 0;
        glm::vec2 position{0.0f};
        float amount = 0.0f;
        std::string text;
    };
    struct Pointer {
        int id = 0;
        glm::vec2 start{0.0f};
        glm::vec2 last{0.0f};
        Ref<GameObject> press; // the control that took the press
        Ref<GameObject> drag;  // the slider or scroll view a drag would go to
        Ref<ui::TouchControl> touch; // the touch control that holds the pointer
        bool clickable = false;
        bool dragging = false;
        glm::vec2 frameDelta{0.0f}; // scroll drag this frame, layout units
    };

    void handle(const Event& e);
    void onDown(int id, glm::vec2 position);
    void onMove(int id, glm::vec2 position);
    void onUp(int id, glm::vec2 position);
    void onWheel(glm::vec2 position, float notches);
    void onKey(const std::string& key);
    Pointer* pointer(int id);
    bool interactable(int nodeIndex) const;
    // The touch control that takes a press on `hit`, -1 when a Button,
    // Slider or InputField nearer the hit (or nothing) does.
    int touchTakerAt(int hit) const;
    void slideTo(GameObject& sliderObject, glm::vec2 position);
    void glide(float seconds);
    void applyStates();
    float dragThreshold() const;

    World& world_;
    Renderer* renderer_ = nullptr;
    glm::ivec2 screen_{1920, 1080};
    ui::SpriteLibrary sprites_;
    ui::UiTree tree_;
    ui::UiDrawer drawer_;
    std::vector<Event> queue_;
    std::vector<Pointer> pointers_;
    Ref<ui::InputField> focused_; // the field being edited
    float clock_ = 0.0f;     // unscaled seconds, for the caret blink
};

// Creates the world's UI system (once; a second call only swaps the
// renderer) and hooks it into the frame: input in the Events phase, drawing
// in the Render phase. Drawing goes between the renderer's beginFrame and
// endFrame, so the frame presenter adds its own Render hooks around this
// one (hooks of a phase run in the order they were added). Without a
// renderer nothing is drawn; layout and input still work.
UiSystem& installUi(World& world, Renderer* renderer = nullptr);

} // namespace rl
