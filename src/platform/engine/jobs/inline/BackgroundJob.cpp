/*
 * Runs the work on whichever thread first calls wait(), at the latest in the destructor. The
 * stored function doubles as the not-yet-run flag.
 */
#include "platform/engine/jobs/BackgroundJob.h"

namespace rl {

struct BackgroundJob::State {
    std::function<void()> work;
};

BackgroundJob::BackgroundJob(std::function<void()> work) : state_(std::make_unique<State>()) {
    state_->work = std::move(work);
}

BackgroundJob::~BackgroundJob() { wait(); }

bool BackgroundJob::runsOnThreads() { return false; }

void BackgroundJob::wait() {
    if (!state_->work) return;
    const std::function<void()> work = std::move(state_->work);
    // Emptied before the call, so wait() from inside the work returns at once.
    state_->work = nullptr;
    work();
}

bool BackgroundJob::finished() const { return !state_->work; }

} // namespace rl
