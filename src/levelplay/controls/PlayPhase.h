#pragma once
// Whether the level is being played, read from the level controller's own
// screens: the control layer is up and no pause, end, cut-shot or loading
// screen (nor the drone rig) is, and game time runs. The mouse capture and
// the pause keys follow it.
namespace ridgeline {

class GameController;

bool levelInPlay(const GameController& level);
bool levelPaused(const GameController& level);

} // namespace ridgeline
