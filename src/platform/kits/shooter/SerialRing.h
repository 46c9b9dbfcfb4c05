#pragma once
// The latest few records of a stimulus log (GunfireNoise, CombatLog), each
// with a serial number: readers keep the serial of the last record they
// took in and walk the newer ones, so none is taken twice or missed while
// it is kept. T has a `std::uint64_t serial` member; the ring sets it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace rl {

template <class T, std::size_t Kept>
class SerialRing {
public:
    void push(T record) {
        record.serial = next_;
        ring_[next_ % Kept] = std::move(record);
        ++next_;
    }
    // Calls fn for every kept record after `lastSerial`, oldest first, and
    // moves lastSerial past them all.
    template <class Fn>
    void since(std::uint64_t& lastSerial, Fn&& fn) const {
        const std::uint64_t oldest = next_ > Kept ? next_ - Kept : 1;
        for (std::uint64_t s = std::max(lastSerial + 1, oldest); s < next_; ++s) fn(ring_[s % Kept]);
        lastSerial = next_ - 1;
    }
    std::uint64_t latest() const { return next_ - 1; }

private:
    std::array<T, Kept> ring_{};
    std::uint64_t next_ = 1; // serial of the next record
};

} // namespace rl
