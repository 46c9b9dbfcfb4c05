#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>

namespace rl {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kStream = 54;
} // namespace

Random& Random::global() {
    static Random random;
    return random;
}

void Random::seed(std::uint32_t seed) {
    // PCG32's own seeding (pcg32_srandom), so the reference output can be checked.
    state_ = 0;
    increment_ = (kStream << 1u) | 1u;
    nextU32();
    state_ += seed;
    nextU32();
}

std::uint32_t Random::nextU32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

int Random::range(int min, int maxExclusive) {
    if (min >= maxExclusive) return min;
    const auto span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: the high word of draw * span is uniform in
    // [0, span) once the few low words that would bias it are redrawn.
    std::uint64_t product = static_cast<std::uint64_t>(nextU32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(nextU32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32u));
}

float Random::unitFromBits(std::uint32_t bits) {
    // 2^24 evenly spaced steps k / (2^24 - 1); the division is exact at both ends.
    constexpr float kLastStep = 16777215.0f;
    return static_cast<float>(bits >> 8u) / kLastStep;
}

float Random::lerpInclusive(float min, float max, float t) {
    // Both products of two floats are exact in double, so the single rounding of
    // the sum is the same with or without fused multiply-add on any platform.
    const double fromMin = (1.0 - static_cast<double>(t)) * min;
    const double fromMax = static_cast<double>(t) * max;
    const auto result = static_cast<float>(fromMin + fromMax);
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

float Random::range(float min, float max) { return lerpInclusive(min, max, value()); }

float Random::value() { return unitFromBits(nextU32()); }

glm::vec3 Random::cubePoint(double& lengthSquared) {
    // One statement per draw: compilers are free to evaluate constructor
    // arguments in any order, which would change the sequence between them.
    const float x = range(-1.0f, 1.0f);
    const float y = range(-1.0f, 1.0f);
    const float z = range(-1.0f, 1.0f);
    // Squares of floats are exact in double; the sum rounds alike everywhere.
    const double xx = static_cast<double>(x) * x;
    const double yy = static_cast<double>(y) * y;
    const double zz = static_cast<double>(z) * z;
    lengthSquared = xx + yy + zz;
    return {x, y, z};
}

glm::vec3 Random::insideUnitSphere() {
    // Rejection from the cube keeps the density uniform and needs no
    // trigonometry, whose results differ between math libraries.
    for (;;) {
        double lengthSquared = 0.0;
        const glm::vec3 p = cubePoint(lengthSquared);
        if (lengthSquared <= 1.0) return p;
    }
}

glm::vec3 Random::onUnitSphere() {
    // Points very near the centre are rejected too: their float coordinates are
    // too coarse to give an evenly spread direction.
    constexpr double kMinLengthSquared = 1e-6;
    for (;;) {
        double lengthSquared = 0.0;
        const glm::vec3 p = cubePoint(lengthSquared);
        if (lengthSquared <= 1.0 && lengthSquared >= kMinLengthSquared) {
            const double length = std::sqrt(lengthSquared);
            return {static_cast<float>(p.x / length), static_cast<float>(p.y / length),
                    static_cast<float>(p.z / length)};
        }
    }
}

} // namespace rl
