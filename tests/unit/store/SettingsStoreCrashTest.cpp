// A writer process killed with SIGKILL at varied moments: the file must open
// again with every frame the writer saw committed, and no half frame.
#include "StoreTestSupport.h"

#include "platform/engine/Log.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace rl::test {
namespace {

constexpr int kSideKeys = 24;
constexpr int kMaxFrames = 2'000'000; // the child stops by itself if nobody kills it

std::string sideKey(int i) { return "side." + std::to_string(i); }

// Every key of frame N is derived from N, so a mix of two frames shows.
void writeFrame(SettingsStore& store, int frame) {
    store.setInt("frame", frame);
    store.setFloat("half", static_cast<float>(frame) * 0.5f);
    store.setString("label", "frame " + std::to_string(frame) + std::string(frame % 300, '#'));
    for (int i = 0; i < kSideKeys; ++i) store.setInt(sideKey(i), frame * kSideKeys + i);
}

void expectWholeFrame(const SettingsStore& store, int frame) {
    EXPECT_EQ(store.getFloat("half", -1.0f), static_cast<float>(frame) * 0.5f);
    EXPECT_EQ(store.getString("label"), "frame " + std::to_string(frame) + std::string(frame % 300, '#'));
    for (int i = 0; i < kSideKeys; ++i) {
        EXPECT_EQ(store.getInt(sideKey(i), -1), frame * kSideKeys + i) << sideKey(i);
    }
}

// Runs in the forked child: never returns into the test framework.
[[noreturn]] void runWriter(const std::string& path, int reportFd) {
    DebugLog::instance().setEcho(false);
    auto store = SettingsStore::openFile(path);
    if (!store) _exit(2);
    for (int frame = 1; frame <= kMaxFrames; ++frame) {
        writeFrame(*store, frame);
        store->commit();
        if (store->pendingWrites() != 0) _exit(3); // the commit failed
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(0); // parent gone
    }
    _exit(0);
}

// Reads one reported frame number; false at end of the pipe.
bool readReport(int fd, int& frame) {
    char* out = reinterpret_cast<char*>(&frame);
    std::size_t got = 0;
    while (got < sizeof frame) {
        const ssize_t n = read(fd, out + got, sizeof frame - got);
        if (n == 0) return false;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

struct KillMoment {
    int framesBeforeKill;
    int delayMicros; // lets the kill land anywhere inside a later commit
};

void PrintTo(const KillMoment& moment, std::ostream* out) {
    *out << moment.framesBeforeKill << " frames + " << moment.delayMicros << " us";
}

class SettingsStoreCrashTest : public ::testing::TestWithParam<KillMoment> {};

TEST_P(SettingsStoreCrashTest, KilledWriterLosesNoCommittedFrame) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    // A reopened store can be killed again: run two writers on the same file.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            close(fds[0]);
            runWriter(path, fds[1]);
        }
        close(fds[1]);

        int frame = 0;
        int seen = 0;
        int lastReported = 0;
        while (seen < GetParam().framesBeforeKill && readReport(fds[0], frame)) {
            lastReported = frame;
            ++seen;
        }
        if (GetParam().delayMicros > 0) usleep(static_cast<useconds_t>(GetParam().delayMicros));
        kill(pid, SIGKILL);
        while (readReport(fds[0], frame)) lastReported = frame; // reports already in the pipe
        close(fds[0]);

        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended on its own, status " << status;
        ASSERT_GT(seen, 0);

        DebugLog::instance().setEcho(false);
        DebugLog::instance().clear();
        auto reopened = openOrFail(path);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(DebugLog::instance().countContaining("moved aside"), 0u) << DebugLog::instance().last();
        DebugLog::instance().setEcho(true);

        const int stored = reopened->getInt("frame", -1);
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1); // at most the frame the kill interrupted
        expectWholeFrame(*reopened, stored);
        // The next writer restarts at frame 1 and overwrites every key it owns.
    }
}

INSTANTIATE_TEST_SUITE_P(KillMoments, SettingsStoreCrashTest,
                         ::testing::Values(KillMoment{1, 0}, KillMoment{2, 150}, KillMoment{10, 0},
                                           KillMoment{40, 700}, KillMoment{150, 40},
                                           KillMoment{600, 2500}, KillMoment{1500, 300}),
                         [](const auto& info) {
                             return "after" + std::to_string(info.param.framesBeforeKill) + "frames_" +
                                    std::to_string(info.param.delayMicros) + "us";
                         });

} // namespace
} // namespace rl::test
