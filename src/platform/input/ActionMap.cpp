/*
 * Turns named actions and axes into queries on Input, which is passed in with each call; the map
 * itself holds bindings and no input state. An action is on when any one of its inputs is, while
 * an axis takes the strongest of keys, pad and touch.
 */
#include "platform/input/ActionMap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"

namespace rl {

void ActionMap::bind(std::string action, std::vector<std::string> inputs) {
    // Creates the action if needed, then appends; an input bound twice is listed twice.
    auto& list = actions_[std::move(action)];
    for (auto& i : inputs) list.push_back(std::move(i));
}

void ActionMap::rebind(std::string action, std::vector<std::string> inputs) {
    actions_[std::move(action)] = std::move(inputs);
}

std::vector<std::string> ActionMap::inputsOf(std::string_view action) const {
    auto it = actions_.find(action);
    return it == actions_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> ActionMap::actionNames() const {
    std::vector<std::string> out;
    out.reserve(actions_.size());
    for (const auto& [name, inputs] : actions_) out.push_back(name);
    return out;
}

void ActionMap::bindAxis(std::string axis, std::string negativeKey, std::string positiveKey, std::string padAxis) {
    axes_[std::move(axis)] = {std::move(negativeKey), std::move(positiveKey), std::move(padAxis)};
}

bool ActionMap::held(const Input& input, std::string_view action) const {
    auto it = actions_.find(action);
    if (it == actions_.end()) return false;
    for (const auto& name : it->second) {
        if (input.keyHeld(name)) return true;
    }
    // The touch control needs no binding of its own, but the action must be in the map.
    return input.keyHeld("touch:" + std::string(action));
}

bool ActionMap::pressed(const Input& input, std::string_view action) const {
    auto it = actions_.find(action);
    if (it == actions_.end()) return false;
    for (const auto& name : it->second) {
        if (input.keyDown(name)) return true;
    }
    // One input going down is enough, even while another input of the same action is already held.
    return input.keyDown("touch:" + std::string(action));
}

float ActionMap::axis(const Input& input, std::string_view axis) const {
    auto it = axes_.find(axis);
    float keys = 0.0f;
    float pad = 0.0f;
    if (it != axes_.end()) {
        // Both keys held at once cancel out to 0.
        if (!it->second.negative.empty() && input.keyHeld(it->second.negative)) keys -= 1.0f;
        if (!it->second.positive.empty() && input.keyHeld(it->second.positive)) keys += 1.0f;
        if (!it->second.pad.empty()) pad = input.axisValue(it->second.pad);
    }
    // Touch sticks write "touch:AXIS" like a pad.
    const float touch = input.axisValue("touch:" + std::string(axis));
    // Only the pad is filtered, so a small touch deflection still counts. With no keys held, pad
    // 0.5 and touch -0.8 give -0.8; a pad at 0.17 reads 0.
    if (std::abs(pad) < kDeadZone) pad = 0.0f;
    float best = keys;
    // Strictly greater, so on a tie the keys win over the pad, and both win over touch.
    if (std::abs(pad) > std::abs(best)) best = pad;
    if (std::abs(touch) > std::abs(best)) best = touch;
    return std::clamp(best, -1.0f, 1.0f);
}

ActionMap ActionMap::standardFirstPerson() {
    ActionMap m;
    // The negative key comes first: "a" pulls moveX to -1 and "d" to +1.
    m.bindAxis("moveX", "a", "d", "pad_leftx");
    m.bindAxis("moveY", "s", "w", "pad_lefty_up");
    m.bindAxis("lookX", "left", "right", "pad_rightx");
    m.bindAxis("lookY", "down", "up", "pad_righty_up");
    m.bind("fire", {"mouse0", "pad_rt", "return"});
    m.bind("aim", {"mouse2", "pad_lt", "right shift"});
    m.bind("reload", {"r", "pad_x"});
    m.bind("jump", {"space", "pad_a"});
    m.bind("crouch", {"c", "left ctrl", "pad_b"});
    m.bind("grenade", {"g", "pad_rb"});
    m.bind("nextWeapon", {"e", "pad_y"});
    m.bind("previousWeapon", {"q", "pad_lb"});
    m.bind("pause", {"escape", "p", "pad_start"});
    return m;
}

} // namespace rl
