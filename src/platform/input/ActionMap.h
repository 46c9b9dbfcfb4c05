#pragma once
// Named game actions bound to keys, mouse buttons, pad buttons and on-screen
// touch controls alike, so play code asks "is fire held?" and never which
// device the player uses. Bindings are input names as Input knows them:
// "space", "mouse0", "pad_a"; touch controls press "touch:ACTION" (see
// TouchControl). Axes combine a key pair with a pad stick.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

class Input;

class ActionMap {
public:
    // Adds inputs to an action (a new action when it has none yet).
    void bind(std::string action, std::vector<std::string> inputs);
    // Replaces an action's inputs (an empty list unbinds it).
    void rebind(std::string action, std::vector<std::string> inputs);
    // Value in -1..1: the keys give -1/+1, the pad axis its deflection; the
    // larger magnitude wins. Pad deflections inside the dead zone read 0.
    void bindAxis(std::string axis, std::string negativeKey, std::string positiveKey, std::string padAxis = {});

    bool held(const Input& input, std::string_view action) const;
    bool pressed(const Input& input, std::string_view action) const; // went down this frame
    float axis(const Input& input, std::string_view axis) const;
    bool has(std::string_view action) const { return actions_.find(action) != actions_.end(); }
    bool hasAxis(std::string_view axis) const { return axes_.find(axis) != axes_.end(); }
    // The inputs bound to an action (empty for an unknown one).
    std::vector<std::string> inputsOf(std::string_view action) const;
    // Every bound action, in name order.
    std::vector<std::string> actionNames() const;

    // The controls of a first-person level: move, look, fire, aim, reload,
    // jump, crouch, grenade, weapon switch and pause.
    static ActionMap standardFirstPerson();

    static constexpr float kDeadZone = 0.18f;

private:
    struct AxisBinding {
        std::string negative;
        std::string positive;
        std::string pad;
    };
    std::map<std::string, std::vector<std::string>, std::less<>> actions_;
    std::map<std::string, AxisBinding, std::less<>> axes_;
};

} // namespace rl
