#pragma once
#include <string>
namespace rl::app {
// Runs the registered benchmarks (optionally filtered) and prints their table.
int runBenchmarks(const char* program, const std::string& filter);
}
