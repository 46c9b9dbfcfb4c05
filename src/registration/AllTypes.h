#pragma once
namespace rl {
// Registers every component type and console command of every module, so
// content can name them: the game and the benchmarks share this one list.
// Calls after the first do nothing.
void registerAllTypes();
}
