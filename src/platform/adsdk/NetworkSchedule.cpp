/*
 * Files jobs under the frame they fall due, and on each tick moves the due ones out under the lock
 * and hands them to the network thread as one batch.
 */
#include "platform/adsdk/NetworkSchedule.h"

#include <algorithm>
#include <vector>

namespace rl {

void NetworkSchedule::after(int frames, Job job) {
    if (!job) return;
    std::lock_guard lock(mutex_);
    // At frame 10, 30 gives 40, while 0 and -5 both give 11.
    const std::uint64_t due = frame_ + static_cast<std::uint64_t>(std::max(frames, 1));
    jobs_.emplace(due, std::move(job));
}

void NetworkSchedule::tick() {
    std::vector<Job> due;
    {
        std::lock_guard lock(mutex_);
        ++frame_;
        const auto end = jobs_.upper_bound(frame_);
        for (auto it = jobs_.begin(); it != end; ++it) due.push_back(std::move(it->second));
        jobs_.erase(jobs_.begin(), end);
    }
    // Not under the lock: jobs may schedule more work.
    thread_.runBatch(std::move(due));
}

std::uint64_t NetworkSchedule::frame() const {
    std::lock_guard lock(mutex_);
    return frame_;
}

std::size_t NetworkSchedule::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void NetworkSchedule::clear() {
    // Declared before the lock, so the jobs are destroyed after the mutex is released.
    std::multimap<std::uint64_t, Job> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(jobs_);
}

} // namespace rl
