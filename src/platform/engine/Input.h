#pragma once
// Per-frame input state that components poll. Keys are named as SDL names
// them, lower case ("escape", "space", "w"); "escape" is the device back key.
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

private:
    static std::string normalize(std::string_view key);
    std::set<std::string, std::less<>> held_, down_, up_;
    std::map<std::string, float, std::less<>> axes_;
    glm::vec2 mouseDelta_{0.0f};
    float wheel_ = 0.0f;
};

} // namespace rl
