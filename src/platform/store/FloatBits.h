#pragma once
// A float's 32 bits and back, stored as the integer SQLite keeps. (memcpy, not
// std::bit_cast: the browser toolchain's library has no bit_cast.)
#include <cstdint>
#include <cstring>

namespace rl {

inline std::uint32_t floatBits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

inline float floatFromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

} // namespace rl
