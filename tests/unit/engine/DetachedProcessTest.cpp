// Starting a helper program: desktop only (the browser build opens links in the page).
#include "platform/engine/DetachedProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// Polls for something another process does; the deadline only bounds a failure.
template <typename Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

TEST(DetachedProcess, PassesTheArgumentWithoutAShellAndReapsTheChild) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "rl_detached_process_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A shell would split this at the spaces, run the substitution and the
    // second command; as one argv element it names a single file.
    const std::string name = "a b; touch pwned $(echo x) 'q'";
    const fs::path target = dir / name;

    const int pid = rl::spawnDetached("touch", target.string());
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(eventually([&] { return fs::exists(target); }));
    // A zombie still answers kill(pid, 0); a reaped child does not.
    EXPECT_TRUE(eventually([&] { return ::kill(pid, 0) != 0 && errno == ESRCH; }));
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        ++entries;
        EXPECT_EQ(entry.path().filename().string(), name);
    }
    EXPECT_EQ(entries, 1u);
    fs::remove_all(dir);
}

TEST(DetachedProcess, ReportsAProgramThatCannotStart) {
    errno = 0;
    EXPECT_EQ(rl::spawnDetached("rl-no-such-program-here", "x"), -1);
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
