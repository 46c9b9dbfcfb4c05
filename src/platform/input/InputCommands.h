#pragma once
// The console's device commands: keys held across frames, the mouse as a
// player works it (captured for looking, or a free cursor over the UI), a
// finger's tap, and whether the mouse is captured and the touch controls
// shown:
//
//   key.down NAME | key.up NAME        hold / let go of a key, no frame passes
//   mouse.button left|right down|up    the game's fire / aim while captured, else a click on the UI
//   mouse.wheel N                      N steps, positive away from the player
//   mouse.move DX DY                   relative motion in pixels
//   touch.tap X Y                      a finger at X Y (1920 x 1080 canvas units from the
//                                      top-left corner) for one frame, then lifted
//   input.grabbed                      true while the mouse is captured for looking
//   touch.shown                        true while the on-screen touch controls are shown
namespace rl {

void registerInputCommands();

} // namespace rl
