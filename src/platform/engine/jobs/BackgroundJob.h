#pragma once
// A piece of work done away from the frame loop (music synthesis at start-up)
// and collected when needed. Desktop builds run it on a thread of its own;
// where threads are off (the browser build) it runs when it is collected, so
// callers never depend on it finishing early. CMake picks the variant.
#include <functional>
#include <memory>

namespace rl {

class BackgroundJob {
public:
    explicit BackgroundJob(std::function<void()> work);
    ~BackgroundJob(); // waits for the work
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Whether jobs run on threads of their own in this build.
    static bool runsOnThreads();

    // Returns once the work has run.
    void wait();
    // Whether the work has run, without waiting for it.
    bool finished() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace rl
