#pragma once
namespace rl {
// Binds the console's `text`, `click`, `select`, `slide` and `type` to the UI's
// real event path (see UiAutomation.h).
void registerUiCommands();
}
