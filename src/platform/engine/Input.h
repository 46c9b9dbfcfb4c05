#pragma once
// Per-frame input state that components poll. Keys are named as SDL names
// them, lower case ("escape", "space", "w"); "escape" is the device back key.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace rl {

class Input {
public:
    void pressKey(std::string_view key);
    void releaseKey(std::string_view key);
    // Every held key goes up (the window lost focus: no releases will come).
    void releaseAll();
    bool keyHeld(std::string_view key) const;
    bool keyDown(std::string_view key) const; // went down this frame
    bool keyUp(std::string_view key) const;   // went up this frame
    bool anyKeyDown() const { return !down_.empty(); } // keys and mouse buttons alike
    bool backPressed() const { return keyDown("escape"); }

    glm::vec2 mouseDelta() const { return mouseDelta_; }
    void addMouseDelta(glm::vec2 d) { mouseDelta_ += d; }
    float wheel() const { return wheel_; }
    void addWheel(float w) { wheel_ += w; }

    // Analog inputs -1..1 by name ("pad_leftx", "touch:moveX"); they hold
    // their value until set again. Unknown names read 0.
    void setAxis(std::string_view name, float value);
    float axisValue(std::string_view name) const;

    // Called by the world after the frame: edges reset, held keys stay.
    void endFrame();

    // --- Devices beyond the per-frame state
    // The mouse captured for looking (relative motion, cursor hidden). Play
    // asks for it (requestMouseCapture, every frame it runs or when it
    // stops); whatever sits above the game can hold it back: the open
    // console, a full-screen ad, a window without focus.
    void requestMouseCapture(bool wanted) { captureWanted_ = wanted; }
    bool mouseCaptureRequested() const { return captureWanted_; }
    void setCaptureHold(std::function<bool()> held) { captureHeld_ = std::move(held); }
    bool mouseCaptured() const { return captureWanted_ && !(captureHeld_ && captureHeld_()); }
    // The free cursor, in screen pixels (y down); it stays where it was while captured.
    glm::vec2 cursor() const { return cursor_; }
    void setCursor(glm::vec2 position) { cursor_ = position; }
    // A finger has touched the screen since the game started: the on-screen
    // touch controls show from then on.
    void markTouchSeen() { touchSeen_ = true; }
    bool touchSeen() const { return touchSeen_; }
    // A finger went down on the game this frame (wherever it landed: a tap
    // on the view presses no key, yet skips a replay as a key does).
    void fingerDown() { touchSeen_ = fingerDown_ = true; }
    bool fingerWentDown() const { return fingerDown_; }

private:
    static std::string normalize(std::string_view key);
    std::set<std::string, std::less<>> held_, down_, up_;
    std::map<std::string, float, std::less<>> axes_;
    glm::vec2 mouseDelta_{0.0f};
    float wheel_ = 0.0f;
    bool captureWanted_ = false;
    std::function<bool()> captureHeld_;
    glm::vec2 cursor_{960.0f, 540.0f};
    bool touchSeen_ = false;
    bool fingerDown_ = false;
};

} // namespace rl
