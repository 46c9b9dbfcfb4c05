/*
 * Keeps coroutines for components and resumes them when their waits end. start takes over a frame
 * and runs it to its first wait, schedule records when it may go on, and advance checks that once
 * a frame. Stopped or finished entries are released in place but stay in the vector until compact,
 * which waits until no routine is running, so indexes hold during a pass.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace rl {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e.root) Routine::destroyChain(e.root);
    }
}

void RoutineScheduler::schedule(Entry& e, const Time& time) {
    const auto& p = Routine::innermost(e.root).promise();
    e.suspendedFrame = time.frameCount;
    // At time 10.0 a wait of 0.5 seconds gives 10.5; a next-frame wait gives 10.0, so the frame
    // check in advance alone holds it back.
    e.resumeAt = p.wait == Routine::WaitKind::Seconds ? time.time + p.seconds : time.time;
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine, const Time& time) {
    if (!routine.valid()) return 0;
    const RoutineId id = nextId_++;
    entries_.push_back({id, &owner, routine.release(), 0.0, 0, false});
    ++owner.routineCount_;
    if (!resume(entries_.size() - 1, time)) {
        release(entries_.back());
        dirty_ = true;
    }
    compact();
    return id;
}

bool RoutineScheduler::resume(std::size_t index, const Time& time) {
    const RoutineId id = entries_[index].id;
    // A routine can call start, which resumes another one inside this call; the outer id is put
    // back so running_ names the routine that goes on executing.
    const RoutineId outer = running_;
    running_ = id;
    Routine::resumeChain(entries_[index].root);
    running_ = outer;
    // The routine may have started others (entries_ may have grown) or stopped itself.
    Entry& e = entries_[index];
    if (e.stopped || e.root.done()) return false;
    schedule(e, time);
    return true;
}

void RoutineScheduler::release(Entry& e) {
    if (e.root) Routine::destroyChain(e.root);
    e.root = {};
    if (e.owner) --e.owner->routineCount_;
    e.owner = nullptr;
    e.stopped = true;
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e.id != id || e.stopped) continue;
        if (id == running_) {
            // Destroying a frame that is executing is undefined; finish it after it suspends.
            e.stopped = true;
        } else {
            release(e);
        }
        dirty_ = true;
        return;
    }
}

void RoutineScheduler::stopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& e : entries_) {
        if (e.owner != &owner || !e.root) continue;
        if (e.id == running_) {
            e.stopped = true;
        } else {
            release(e);
        }
        dirty_ = true;
    }
}

void RoutineScheduler::advance(const Time& time) {
    // Routines started during the pass lie beyond this count; start has already run them.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || !e.root) continue;
        if (e.suspendedFrame >= time.frameCount) continue; // started or resumed this frame
        if (time.time < e.resumeAt) continue;
        if (!resume(i, time)) {
            // Looked up again by index, because resume may have grown the vector and left e
            // dangling.
            release(entries_[i]);
            dirty_ = true;
        }
    }
    compact();
}

void RoutineScheduler::compact() {
    if (!dirty_ || running_ != 0) return;
    for (auto& e : entries_) {
        if (e.stopped && e.root) release(e);
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.root; });
    dirty_ = false;
}

} // namespace rl
