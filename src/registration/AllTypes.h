#pragma once
namespace rl::app {
// Registers every component type of every module, so content can name them.
void registerAllTypes();
}
