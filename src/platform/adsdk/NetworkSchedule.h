#pragma once
// The simulated network's clock: work that is due a number of frames from
// now, run on the network thread when its frame comes.
//
// The clock advances once a frame from the main loop (tick()), so latency is
// counted in frames and a script sees the same outcome at the same frame on
// every run. A job due in `frames` runs in the tick of the frames-th frame
// after the request, and never earlier than the next tick (0 counts as 1).
// Jobs due in the same tick run in the order they were scheduled.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "platform/adsdk/NetworkThread.h"

namespace rl {

class NetworkSchedule {
public:
    using Job = NetworkThread::Job;

    // Any thread (a job may schedule follow-up work).
    void after(int frames, Job job);
    // Main loop, once a frame: advances the clock and runs what is due.
    void tick();

    std::uint64_t frame() const;
    std::size_t pending() const;
    const NetworkThread& thread() const { return thread_; }
    // Forgets every job not yet run.
    void clear();

private:
    mutable std::mutex mutex_;
    std::multimap<std::uint64_t, Job> jobs_; // by due frame; equal keys keep insertion order
    std::uint64_t frame_ = 0;
    NetworkThread thread_;
};

} // namespace rl
