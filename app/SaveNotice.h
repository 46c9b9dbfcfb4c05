#pragma once
// The notice the player sees while progress cannot be saved (a full disk, a
// file that refuses writes): a bar along the bottom of the window until a
// commit succeeds again. The store keeps retrying meanwhile.
#include <string>

#include <glm/vec2.hpp>

namespace rl {
class Renderer;
class SettingsStore;
}

namespace rl::app {

// What the bar says, or empty while saving works.
std::string saveNoticeText(const SettingsStore& store);
void drawSaveNotice(Renderer& renderer, const SettingsStore& store, glm::vec2 viewport);

} // namespace rl::app
