/*
 * Stores the entries in one fixed ring shared by the whole process: record gives each the next
 * serial and overwrites the oldest once the ring is full, and readers find an entry by its serial
 * modulo kKept.
 */
#include "platform/kits/enemyai/awareness/AwarenessLog.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rl {

namespace {

struct Board {
    std::array<Stimulus, AwarenessLog::kKept> ring{};
    std::uint64_t next = 1; // serial of the next entry
};

Board& board() {
    static Board b;
    return b;
}

} // namespace

void AwarenessLog::record(Stimulus entry) {
    Board& b = board();
    entry.serial = b.next;
    b.ring[b.next % kKept] = std::move(entry);
    ++b.next;
}

std::vector<Stimulus> AwarenessLog::since(std::uint64_t& lastSerial) {
    std::vector<Stimulus> out;
    each(lastSerial, [&](const Stimulus& s) { out.push_back(s); });
    return out;
}

std::uint64_t AwarenessLog::nextSerial() { return board().next; }

// A reader that fell too far behind resumes at the oldest entry left. With next at 300, serials 44
// to 299 remain, so a reader at 10 starts from 44 and one at 290 from 291.
std::uint64_t AwarenessLog::firstKept(std::uint64_t lastSerial) {
    const std::uint64_t next = board().next;
    const std::uint64_t oldest = next > kKept ? next - kKept : 1;
    return std::max(lastSerial + 1, oldest);
}

const Stimulus& AwarenessLog::at(std::uint64_t serial) { return board().ring[serial % kKept]; }

} // namespace rl
