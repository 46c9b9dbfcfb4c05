#pragma once
// Inputs bound to two actions at once: one press would do both, e.g. a pad
// button that picks a weapon and zooms the scope out while aiming. Actions
// that never act at the same moment (one read only through the scope, the
// other only without it) may share an input when the caller says so.
#include <string>
#include <utility>
#include <vector>

#include "platform/input/ActionMap.h"

namespace rl {

struct BindingClash {
    std::string input;
    std::string first; // the two actions, in name order
    std::string second;
};

using ExclusiveActions = std::vector<std::pair<std::string, std::string>>;

std::vector<BindingClash> bindingClashes(const ActionMap& map, const ExclusiveActions& exclusive = {});

// "pad_left: primaryWeapon and zoomOut" for logs and test messages.
std::string describe(const BindingClash& clash);

} // namespace rl
