#include "platform/kits/shooter/GunfireNoise.h"

#include <array>

#include <glm/geometric.hpp>

namespace rl {

namespace {

constexpr std::size_t kKept = 64;

struct Board {
    std::array<Noise, kKept> ring{};
    std::uint64_t next = 1; // serial of the next noise
};

Board& board() {
    static Board b;
    return b;
}

} // namespace

void GunfireNoise::record(const glm::vec3& position, float range, const glm::vec3& source) {
    Board& b = board();
    b.ring[b.next % kKept] = Noise{position, range, source, b.next};
    ++b.next;
}

std::optional<Noise> GunfireNoise::heardSince(const glm::vec3& listener, std::uint64_t& lastSerial) {
    Board& b = board();
    std::optional<Noise> heard;
    const std::uint64_t oldest = b.next > kKept ? b.next - kKept : 1;
    for (std::uint64_t s = std::max(lastSerial + 1, oldest); s < b.next; ++s) {
        const Noise& n = b.ring[s % kKept];
        if (glm::distance(n.position, listener) <= n.range) heard = n;
    }
    lastSerial = b.next - 1;
    return heard;
}

std::uint64_t GunfireNoise::latestSerial() { return board().next - 1; }

} // namespace rl
