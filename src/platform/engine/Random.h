#pragma once
// The game's one seeded source of randomness. Both the generator (PCG32) and
// every mapping to ranges are our own integer and IEEE arithmetic, so a seed
// yields the same numbers on every platform, compiler and standard library
// (std:: distributions differ between libraries, which would break replays).
//
// Not thread-safe: the game draws from the main thread.
#include <cstdint>

#include <glm/vec3.hpp>

namespace rl {

class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 0;

    explicit Random(std::uint32_t seed = kDefaultSeed) { this->seed(seed); }

    // The process-wide source the game uses; starts at kDefaultSeed.
    static Random& global();

    // Restarts the sequence. Uses PCG's reference stream 54, so seed(42) yields
    // the published PCG32 reference output.
    void seed(std::uint32_t seed);

    // The next raw 32-bit output.
    std::uint32_t nextU32();

    // An integer in [min, maxExclusive), every value equally likely (no modulo
    // bias). min >= maxExclusive returns min without drawing.
    int range(int min, int maxExclusive);

    // A float in [min, max], both ends included and reachable. min > max is
    // allowed and gives a value between them. Arguments must be finite.
    float range(float min, float max);

    // A float in [0, 1], both ends included.
    float value();

    // A point uniformly distributed in the unit ball. Its exact length is at most
    // 1 (a float length computation of it may still round up by one ulp).
    glm::vec3 insideUnitSphere();

    // A direction uniformly distributed on the unit sphere (length 1 within float
    // rounding).
    glm::vec3 onUnitSphere();

    // The mappings from raw output, public so their extremes can be checked.
    // unitFromBits uses the top 24 bits: 0 maps to exactly 0, 0xFFFFFFFF to exactly 1.
    static float unitFromBits(std::uint32_t bits);
    // Returns exactly min at t = 0 and exactly max at t = 1, and never leaves [min, max].
    static float lerpInclusive(float min, float max, float t);

private:
    // A point drawn uniformly in the cube [-1, 1]^3 and its exact squared length.
    glm::vec3 cubePoint(double& lengthSquared);

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

} // namespace rl
