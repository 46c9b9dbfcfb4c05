/*
 * Keeps noises on one ring shared by the process, where each listener reads on from its own serial
 * and tests every new noise against its own position.
 */
#include "platform/kits/shooter/GunfireNoise.h"

#include <glm/geometric.hpp>

#include "platform/kits/shooter/SerialRing.h"

namespace rl {

namespace {

SerialRing<Noise, 64>& noiseBoard() {
    static SerialRing<Noise, 64> ring;
    return ring;
}

} // namespace

void GunfireNoise::record(const glm::vec3& position, float range, const glm::vec3& source) {
    noiseBoard().push(Noise{position, range, source});
}

std::optional<Noise> GunfireNoise::heardSince(const glm::vec3& listener, std::uint64_t& lastSerial) {
    std::optional<Noise> heard;
    noiseBoard().since(lastSerial, [&](const Noise& n) {
        // A later noise in range replaces an earlier one, so of several only the newest is
        // returned.
        if (glm::distance(n.position, listener) <= n.range) heard = n;
    });
    return heard;
}

std::uint64_t GunfireNoise::latestSerial() { return noiseBoard().latest(); }

} // namespace rl
