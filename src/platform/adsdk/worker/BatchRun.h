#pragma once
// The rule both network-thread variants keep for a batch: every job runs, in
// order, even after one throws; the first exception is handed back. The jobs
// are cleared before returning so their captured state dies where they ran.
#include <exception>
#include <vector>

#include "platform/adsdk/NetworkThread.h"

namespace rl {

inline std::exception_ptr runEveryJob(std::vector<NetworkThread::Job>& jobs) {
    std::exception_ptr first;
    for (NetworkThread::Job& job : jobs) {
        try {
            job();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    jobs.clear();
    return first;
}

} // namespace rl
