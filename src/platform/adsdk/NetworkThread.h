#pragma once
// The thread the simulated ad servers answer on.
//
// Callbacks of a real ad SDK are produced off the game's main loop; ours are
// too, so code that forgets to hop back to the main loop shows it. The main
// loop hands over a batch and waits until every job of it has run, in order:
// the work happens elsewhere but always in the same order and at the same
// frame, and while a batch runs the main loop touches nothing, so jobs may
// read the SDKs' settings without locks.
//
// Where threads cost more than they show (the browser build: a page's threads
// need cross-origin isolation), CMake picks the same-thread variant instead
// (RIDGELINE_THREADS=OFF): the jobs then run inline, in the same order and at
// the same frame, and the callbacks still hop back through the main-loop queue.
#include <functional>
#include <memory>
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

    std::thread::id id() const;
    bool onThisThread() const { return std::this_thread::get_id() == id(); }
    // False for the same-thread variant, whose id() is the creating thread's.
    static bool separate();

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace rl
