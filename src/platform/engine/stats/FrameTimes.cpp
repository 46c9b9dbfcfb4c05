/*
 * Collects frame durations and reduces them to percentiles and counts when asked, leaving the
 * recorded order untouched by sorting a copy.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>


namespace rl {

void FrameTimes::record(double milliseconds) {
    if (!sawFirst_) {
        sawFirst_ = true;
        return;
    }
    times_.push_back(milliseconds);
}

double FrameTimes::percentile(double p) const {
    if (times_.empty()) return 0.0;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // The rank counts from 1: five frames at p = 50 give 2.5, rounded up to 3, so index 2, the
    // middle one. The clamp keeps the index inside the list for a p outside the range.
    const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted.size()));
    const std::size_t index = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(sorted.size()))) - 1;
    return sorted[index];
}

std::size_t FrameTimes::countOver(double milliseconds) const {
    return static_cast<std::size_t>(
        std::count_if(times_.begin(), times_.end(), [&](double t) { return t > milliseconds; }));
}

std::string FrameTimes::summary(double peakRssMegabytes) const {
    char line[160];
    std::snprintf(line, sizeof line, "frames %zu, median %.1f ms, p99 %.1f ms, over-16.7 %zu, over-700 %zu, peak RSS %.0f MB",
                  frames(), percentile(50.0), percentile(99.0), countOver(16.7), countOver(700.0), peakRssMegabytes);
    return line;
}

} // namespace rl
