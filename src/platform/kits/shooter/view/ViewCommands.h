#pragma once
// The console's view queries: view.mode, view.fov, aim.sway, aim.range, wind.
namespace rl {
void registerViewCommands();
}
