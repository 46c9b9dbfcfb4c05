#pragma once
// The thread the simulated ad servers answer on.
//
// Callbacks of a real ad SDK are produced off the game's main loop; ours are
// too, so code that forgets to hop back to the main loop shows it. The main
// loop hands over a batch and waits until every job of it has run, in order:
// the work happens elsewhere but always in the same order and at the same
// frame, and while a batch runs the main loop touches nothing, so jobs may
// read the SDKs' settings without locks.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rl {

class NetworkThread {
public:
    using Job = std::function<void()>;

    NetworkThread();
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    // Runs the jobs on the network thread in order and returns when all have
    // run. A job's exception is rethrown here after the batch (later jobs of
    // the batch still run). Called from a job itself, runs them inline.
    void runBatch(std::vector<Job> jobs);

    std::thread::id id() const { return thread_.get_id(); }
    bool onThisThread() const { return std::this_thread::get_id() == id(); }

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<Job> batch_;
    bool busy_ = false;
    bool stop_ = false;
    std::exception_ptr error_;
    std::thread thread_; // last: starts after the members above exist
};

} // namespace rl
