#pragma once
// Frame-time statistics of a run, printed by `--stats` when the game quits:
//   frames N, median X ms, p99 Y ms, over-16.7 K, over-700 L, peak RSS Z MB
// The first frame is left out: it carries the boot and says nothing about
// the frames a player sits through.
#include <cstddef>
#include <string>
#include <vector>

namespace rl {

class FrameTimes {
public:
    // One drawn frame that took `milliseconds`.
    void record(double milliseconds);

    std::size_t frames() const { return times_.size(); }
    // Nearest-rank percentile (0 < p <= 100) of the recorded frames; 0 with none.
    double percentile(double p) const;
    std::size_t countOver(double milliseconds) const;
    // The one-line summary; `peakRssMegabytes` is passed in so the line can be tested.
    std::string summary(double peakRssMegabytes) const;

private:
    bool sawFirst_ = false;
    std::vector<double> times_;
};

} // namespace rl
