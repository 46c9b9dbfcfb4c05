#pragma once
// Which of a row of same-sized labels to show so that none lies over
// another: given the labels' places nearest runner first, each is shown
// unless it overlaps one already shown, so a group of runners close
// together on the screen reads one label, the nearest one's.
#include <vector>

#include <glm/vec2.hpp>

namespace ridgeline {

// `places`: where each label sits (any one point of it, the same for all);
// `size`: a label's width and height, in the same units.
std::vector<bool> labelsToShow(const std::vector<glm::vec2>& places, glm::vec2 size);

} // namespace ridgeline
