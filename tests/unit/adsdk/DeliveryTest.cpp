// The plumbing every SDK callback goes through: the network's frame clock and
// thread, and the queue to the main loop.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/adsdk/MainLoopQueue.h"
#include "platform/adsdk/NetworkSchedule.h"

namespace rl::test {
namespace {

TEST(MainLoopQueueTest, DrainRunsOnlyWhatWasQueuedBeforeItAndNeverNests) {
    MainLoopQueue queue;
    std::vector<std::string> ran;
    // Starts at a value the nested drain cannot return here, so the 0 checked below proves that
    // the call was made and ran nothing.
    std::size_t nested = 99;
    queue.post([&] {
        ran.push_back("a");
        queue.post([&] { ran.push_back("posted by a"); });
        nested = queue.drain(); // from inside an action: does nothing
    });
    queue.post([&] { ran.push_back("b"); });

    // Two actions ran, not three: the one posted by the first waits for the next drain.
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(nested, 0u);
    EXPECT_EQ(queue.pending(), 1u);

    queue.drain();
    EXPECT_EQ(ran.back(), "posted by a");
}

TEST(MainLoopQueueTest, AThrowingActionKeepsTheRestQueuedAheadOfLaterPosts) {
    MainLoopQueue queue;
    std::vector<int> ran;
    queue.post([&] { ran.push_back(1); });
    queue.post([] { throw std::runtime_error("listener bug"); });
    queue.post([&] { ran.push_back(3); });
    EXPECT_THROW(queue.drain(), std::runtime_error);
    // The flag has to be reset even when an action throws; otherwise the next drain would take
    // itself for a nested one and do nothing.
    EXPECT_FALSE(queue.draining());
    queue.post([&] { ran.push_back(4); });
    queue.drain();
    // The throwing action is used up by the first drain, so the second one does not meet it again
    // and goes on with 3 before 4.
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST(NetworkScheduleTest, JobsRunInTheirFrameOnTheNetworkThreadInScheduleOrder) {
    NetworkSchedule schedule;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    auto job = [&](std::string name) {
        // The name is copied because the parameter is gone when the job runs; the rest are locals
        // that outlive the schedule's ticks.
        return [&, name] {
            ran.push_back(name + "@" + std::to_string(schedule.frame()));
            threads.push_back(std::this_thread::get_id());
        };
    };
    schedule.after(3, job("late"));
    schedule.after(0, job("zero")); // never in the frame it was asked in
    schedule.after(1, job("one"));
    schedule.after(3, job("late2"));
    // Runs in frame 2 and asks for one frame later, so its job lands in frame 3 behind the two
    // already scheduled for it.
    schedule.after(2, [&] { schedule.after(1, job("follow-up")); }); // from the network thread

    for (int i = 0; i < 4; ++i) schedule.tick();

    EXPECT_EQ(ran, (std::vector<std::string>{"zero@1", "one@1", "late@3", "late2@3", "follow-up@3"}));
    for (std::thread::id id : threads) {
        EXPECT_EQ(id, schedule.thread().id());
        if (NetworkThread::separate()) {
            EXPECT_NE(id, std::this_thread::get_id());
        }
    }
    EXPECT_EQ(schedule.pending(), 0u);
}

TEST(NetworkScheduleTest, AJobsExceptionReachesTheMainLoopAfterTheBatch) {
    NetworkSchedule schedule;
    bool laterRan = false;
    schedule.after(1, [] { throw std::runtime_error("callback bug"); });
    schedule.after(1, [&] { laterRan = true; });
    // tick() finishes the frame's other jobs before it throws, so one faulty callback does not
    // cost the others their turn.
    EXPECT_THROW(schedule.tick(), std::runtime_error);
    EXPECT_TRUE(laterRan);
    // The exception is handed over once and does not come back in later frames.
    EXPECT_NO_THROW(schedule.tick());
}

} // namespace
} // namespace rl::test
