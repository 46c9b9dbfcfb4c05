/*
 * Turns key and axis events into state polled by lower-cased name; presses and releases change the
 * held set and record edges, which endFrame wipes while held keys and axes persist.
 */
#include "platform/engine/Input.h"

#include <cctype>

namespace rl {

std::string Input::normalize(std::string_view key) {
    std::string k(key);
    // tolower is undefined for negative char values, hence the unsigned cast.
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

void Input::pressKey(std::string_view key) {
    std::string k = normalize(key);
    // A repeated press of a held key gives no second down edge.
    if (held_.insert(k).second) down_.insert(k);
}

void Input::releaseKey(std::string_view key) {
    std::string k = normalize(key);
    if (held_.erase(k) > 0) up_.insert(k);
}

void Input::releaseAll() {
    // Copied before the clear, which would lose the up edges.
    up_.insert(held_.begin(), held_.end());
    held_.clear();
}

bool Input::keyHeld(std::string_view key) const { return held_.count(normalize(key)) > 0; }
bool Input::keyDown(std::string_view key) const { return down_.count(normalize(key)) > 0; }
bool Input::keyUp(std::string_view key) const { return up_.count(normalize(key)) > 0; }

void Input::setAxis(std::string_view name, float value) { axes_[normalize(name)] = value; }

float Input::axisValue(std::string_view name) const {
    auto it = axes_.find(normalize(name));
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::endFrame() {
    down_.clear();
    up_.clear();
    mouseDelta_ = glm::vec2(0.0f);
    wheel_ = 0.0f;
    fingerDown_ = false;
}

} // namespace rl
