#pragma once
// A player-editable bindings file read over an action map's defaults:
//
//   { "actions": { "fire": ["mouse0", "pad_rt"], "zoomIn": ["=", "keypad +"] },
//     "axes":    { "moveX": { "negative": "a", "positive": "d", "pad": "pad_leftx" } } }
//
// An action or axis named in the file replaces that one's default inputs;
// a name the defaults lack is a new action (data can add one without a
// build); everything the file leaves out keeps its default. Input names are
// Input's ("space", "mouse0", "pad_a"), lower case.
#include <string>

#include "platform/input/ActionMap.h"

namespace rl {

// Throws ContentError ("FILE:LINE:COLUMN: ...") for a missing, malformed or wrong file.
ActionMap readBindings(const std::string& path, ActionMap defaults);
ActionMap parseBindings(const std::string& text, const std::string& displayName, ActionMap defaults);

// The defaults when the file is wrong: the map it gives, or `defaults` with
// the problem in `problem` (empty when the file was used).
ActionMap readBindingsOrDefaults(const std::string& path, const ActionMap& defaults, std::string& problem);

} // namespace rl
