/*
 * Starts the work on a new thread at construction and joins it in wait(). The destructor waits
 * too, because the thread uses State until it ends.
 */
#include "platform/engine/jobs/BackgroundJob.h"

#include <atomic>
#include <thread>

namespace rl {

struct BackgroundJob::State {
    std::atomic<bool> finished{false};
    std::thread thread;
};

BackgroundJob::BackgroundJob(std::function<void()> work) : state_(std::make_unique<State>()) {
    state_->thread = std::thread([work = std::move(work), state = state_.get()] {
        work();
        state->finished.store(true, std::memory_order_release);
    });
}

BackgroundJob::~BackgroundJob() { wait(); }

bool BackgroundJob::runsOnThreads() { return true; }

void BackgroundJob::wait() {
    if (state_->thread.joinable()) state_->thread.join();
}

// Pairs with the release store: a caller that sees true also sees what the work wrote.
bool BackgroundJob::finished() const { return state_->finished.load(std::memory_order_acquire); }

} // namespace rl
