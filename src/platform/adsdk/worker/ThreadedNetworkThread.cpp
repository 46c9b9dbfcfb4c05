/*
 * Runs batches on a worker thread of their own while the caller sleeps. runBatch puts the jobs in
 * the single batch slot and sets busy; the worker takes them, runs them unlocked and clears busy.
 * The first exception travels back through error and is rethrown to the caller.
 */
#include "platform/adsdk/NetworkThread.h"
#include "platform/adsdk/worker/BatchRun.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

namespace rl {

// What the caller and the worker share: batch, busy, stop and error are read and written under
// mutex.
struct NetworkThread::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::vector<Job> batch;
    bool busy = false;
    bool stop = false;
    std::exception_ptr error;
    std::thread thread; // last: starts after the members above exist

    Worker() : thread([this] { loop(); }) {}

    void loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            // The flags are tested before sleeping, so a batch or a stop set earlier is not
            // missed.
            wake.wait(lock, [this] { return stop || busy; });
            if (stop) return;
            std::vector<Job> jobs = std::move(batch);
            batch.clear();
            lock.unlock();
            std::exception_ptr first = runEveryJob(jobs); // captured state dies here, not on the main loop
            lock.lock();
            error = first;
            busy = false;
            finished.notify_all();
        }
    }
};

NetworkThread::NetworkThread() : worker_(std::make_unique<Worker>()) {}

NetworkThread::~NetworkThread() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stop = true;
    }
    worker_->wake.notify_all();
    worker_->thread.join();
}

std::thread::id NetworkThread::id() const { return worker_->thread.get_id(); }

bool NetworkThread::separate() { return true; }

void NetworkThread::runBatch(std::vector<Job> jobs) {
    if (jobs.empty()) return;
    if (onThisThread()) {
        // An exception from a nested job leaves at once and skips the nested jobs after it.
        for (Job& job : jobs) job();
        return;
    }
    Worker& w = *worker_;
    std::unique_lock lock(w.mutex);
    w.batch = std::move(jobs);
    w.busy = true;
    w.wake.notify_all();
    w.finished.wait(lock, [&w] { return !w.busy; });
    if (std::exception_ptr error = std::exchange(w.error, nullptr)) std::rethrow_exception(error);
}

} // namespace rl
