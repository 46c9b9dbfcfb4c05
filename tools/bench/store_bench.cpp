// Settings store costs the frame loop pays: reads from memory, and the
// end-of-frame commit of a busy frame to the SQLite file.
#include "platform/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Keys are built by makeKeys before either timed loop, so composing them is not measured. The read
// benchmark fills an in-memory store once and then only looks values up. The commit benchmark
// opens a database in a new temporary folder, rewrites the same hundred keys on each iteration and
// commits once per iteration. Its store lives in an inner scope, so it is destroyed before the
// folder is removed.
std::vector<std::string> makeKeys(int count, const char* prefix) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back(std::string(prefix) + std::to_string(i));
    return keys;
}

void BM_StoreRead100k(benchmark::State& state) {
    constexpr int kKeys = 1000;
    constexpr int kReads = 100'000;
    auto store = rl::SettingsStore::openMemory();
    const auto keys = makeKeys(kKeys, "level.progress.");
    for (int i = 0; i < kKeys; ++i) store->setInt(keys[static_cast<std::size_t>(i)], i);
    for (auto _ : state) {
        long long sum = 0;
        // The index wraps at 1,000, so each key is read 100 times per iteration.
        for (int i = 0; i < kReads; ++i) sum += store->getInt(keys[static_cast<std::size_t>(i % kKeys)]);
        // Makes the sum count as used, so the optimiser cannot discard the reads.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_StoreRead100k)->Unit(benchmark::kMicrosecond);

void BM_StoreCommit100Writes(benchmark::State& state) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "ridgeline-store-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so folder holds the real path from here on.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    {
        auto store = rl::SettingsStore::openFile(folder + "/settings.db");
        if (!store) {
            state.SkipWithError("cannot open the store");
            return;
        }
        // 34 + 33 + 33 keys make the 100 writes per iteration that the item count below multiplies
        // by.
        const auto ints = makeKeys(34, "int.");
        const auto floats = makeKeys(33, "float.");
        const auto strings = makeKeys(33, "string.");
        int frame = 0;
        for (auto _ : state) {
            ++frame; // new values each frame, so every write is a real change
            for (const auto& key : ints) store->setInt(key, frame);
            for (const auto& key : floats) store->setFloat(key, static_cast<float>(frame) * 0.5f);
            for (const auto& key : strings) store->setString(key, "value " + std::to_string(frame));
            store->commit();
        }
        state.SetItemsProcessed(state.iterations() * 100);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_StoreCommit100Writes)->Unit(benchmark::kMicrosecond);

} // namespace
