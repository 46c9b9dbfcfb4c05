#pragma once
// The loading routine every loading panel shares (start-up, menu, level
// outcome): load a scene asynchronously, replacing every open scene, and
// show its progress on a bar and a percentage label once per frame.
//
// The engine reports progress up to 0.9 while it builds the scene, then
// switches it in; so the bar is progress / 0.9 and is full just before the
// switch. The label shows the whole percent minus one, so it runs from 0 to
// 99 and never reads 100.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ridgeline {

// Bar fill for a load progress: progress / 0.9, clamped to 0..1.
float loadingBarFill(float progress);
// "n %" where n is the fill's whole percent (truncated), minus one when at least 1.
std::string loadingPercentLabel(float fill);

// Starts loading `sceneName` and, each frame until the load is done, sets the
// bar's fill amount and the label's text (either may be unset). Start it as a
// routine of the component that owns the panel; it ends with that component
// when the new scene replaces it, or when the load fails or is superseded.
rl::Routine loadSceneWithProgress(std::string sceneName, rl::Ref<rl::ui::Image> bar, rl::Ref<rl::ui::Text> label);

} // namespace ridgeline
