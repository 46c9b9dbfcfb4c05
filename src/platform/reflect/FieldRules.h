#pragma once
// Rules a content field keeps beyond its type, declared where it registers:
//
//   t.field("segments", &MeshRenderer::segments).within(1, 512)
//    .field("storySceneName", &StoryInformation::storySceneName).sceneName();
//
// A broken rule is a content error at the field's FILE:LINE:COLUMN.
#include <functional>
#include <string>

namespace rl {

class LoadContext;
class ValueType;
// Given the loaded value: an error text, or empty when the rule holds.
using ValueCheck = std::function<std::string(const void* value, const LoadContext& ctx)>;

// Ints and floats from lo to hi, every component of a vector, or a list's length.
ValueCheck withinRange(const ValueType& type, double lo, double hi);
// A string naming scenes/NAME.json under the content root.
ValueCheck existingScene();

} // namespace rl
