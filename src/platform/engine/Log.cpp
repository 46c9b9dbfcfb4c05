/*
 * Keeps recent lines in a ring: write fills slot next_, overwriting the oldest once full.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace rl {

DebugLog& DebugLog::instance() {
    static DebugLog log;
    return log;
}

void DebugLog::write(std::string_view line) {
    if (echo_) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    lines_[next_] = std::string(line);
    next_ = (next_ + 1) % kCapacity;
    if (count_ < kCapacity) ++count_;
}

std::size_t DebugLog::countContaining(std::string_view text) const {
    std::size_t n = 0;
    // The filled slots are 0 to count_ - 1, whether or not the ring has wrapped.
    for (std::size_t i = 0; i < count_; ++i) {
        if (lines_[i].find(text) != std::string::npos) ++n;
    }
    return n;
}

std::string DebugLog::last() const {
    if (count_ == 0) return {};
    // Adding kCapacity keeps the subtraction from going below zero: next_ 0 gives slot 4095.
    return lines_[(next_ + kCapacity - 1) % kCapacity];
}

void DebugLog::clear() {
    for (auto& l : lines_) l.clear();
    next_ = 0;
    count_ = 0;
}

} // namespace rl
