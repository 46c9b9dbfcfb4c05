/*
 * Runs batches of jobs on one worker thread while the caller blocks. runBatch fills batch_ and
 * sets busy_ under the mutex; loop takes the batch and runs it unlocked. It then stores the first
 * exception and clears busy_, which releases the caller.
 */
#include "platform/adsdk/NetworkThread.h"

#include <utility>

namespace rl {

NetworkThread::NetworkThread() : thread_([this] { loop(); }) {}

NetworkThread::~NetworkThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void NetworkThread::runBatch(std::vector<Job> jobs) {
    if (jobs.empty()) return;
    if (onThisThread()) {
        // Waiting here would deadlock, as this thread is the one that has to clear busy_.
        for (Job& job : jobs) job();
        return;
    }
    std::unique_lock lock(mutex_);
    batch_ = std::move(jobs);
    busy_ = true;
    wake_.notify_all();
    finished_.wait(lock, [this] { return !busy_; });
    if (std::exception_ptr error = std::exchange(error_, nullptr)) std::rethrow_exception(error);
}

void NetworkThread::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || busy_; });
        if (stop_) return;
        std::vector<Job> jobs = std::move(batch_);
        batch_.clear();
        lock.unlock();
        std::exception_ptr first;
        for (Job& job : jobs) {
            try {
                job();
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        jobs.clear(); // captured state dies here, not on the main loop
        lock.lock();
        error_ = first;
        busy_ = false;
        finished_.notify_all();
    }
}

} // namespace rl
