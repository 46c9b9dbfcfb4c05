/*
 * Builds a small command line for Google Benchmark from the given filter, runs the matching
 * benchmarks and returns 0.
 */
#include "Bench.h"

#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Log.h"

namespace rl::app {

int runBenchmarks(const char* program, const std::string& filter) {
    rl::DebugLog::instance().setEcho(false);
    // An empty filter becomes ".", a pattern that matches every benchmark name.
    std::string filterArg = "--benchmark_filter=" + (filter.empty() ? std::string(".") : filter);
    std::string unitArg = "--benchmark_time_unit=us";
    // The array points into filterArg and unitArg, so both must stay alive and unchanged while the
    // library reads it.
    std::vector<char*> args = {const_cast<char*>(program), filterArg.data(), unitArg.data()};
    int argc = static_cast<int>(args.size());
    benchmark::Initialize(&argc, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace rl::app
