#include "platform/engine/jobs/BackgroundJob.h"

#include <thread>

namespace rl {

struct BackgroundJob::State {
    std::thread thread;
};

BackgroundJob::BackgroundJob(std::function<void()> work) : state_(std::make_unique<State>()) {
    state_->thread = std::thread(std::move(work));
}

BackgroundJob::~BackgroundJob() { wait(); }

void BackgroundJob::wait() {
    if (state_->thread.joinable()) state_->thread.join();
}

} // namespace rl
