#pragma once
// The debug log: every line goes to stderr (unless muted) and into a ring
// buffer that the automation console can query.
#include <cstddef>
#include <string>
#include <string_view>

namespace rl {

class DebugLog {
public:
    static DebugLog& instance();

    void write(std::string_view line);
    std::size_t countContaining(std::string_view text) const;
    std::string last() const;
    void clear();
    // Tests and headless scripts can mute the stderr echo; the buffer still fills.
    void setEcho(bool echo) { echo_ = echo; }

private:
    static constexpr std::size_t kCapacity = 4096;
    std::string lines_[kCapacity];
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    bool echo_ = true;
};

inline void logLine(std::string_view line) { DebugLog::instance().write(line); }

} // namespace rl
