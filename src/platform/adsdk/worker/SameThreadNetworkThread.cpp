#include "platform/adsdk/NetworkThread.h"
#include "platform/adsdk/worker/BatchRun.h"

#include <exception>

namespace rl {

// The jobs run inline on the thread that owns the schedule (the game's main
// loop), with the threaded variant's rules: in order, every job of a batch
// even after one throws, the first exception rethrown at the end.
struct NetworkThread::Worker {
    std::thread::id owner = std::this_thread::get_id();
    int depth = 0; // a job's own batch runs inline without catching, as on a thread
};

NetworkThread::NetworkThread() : worker_(std::make_unique<Worker>()) {}

NetworkThread::~NetworkThread() = default;

std::thread::id NetworkThread::id() const { return worker_->owner; }

bool NetworkThread::separate() { return false; }

void NetworkThread::runBatch(std::vector<Job> jobs) {
    if (jobs.empty()) return;
    if (worker_->depth > 0) {
        for (Job& job : jobs) job();
        return;
    }
    ++worker_->depth;
    std::exception_ptr first = runEveryJob(jobs); // captured state dies before the caller goes on, as on a thread
    --worker_->depth;
    if (first) std::rethrow_exception(first);
}

} // namespace rl
