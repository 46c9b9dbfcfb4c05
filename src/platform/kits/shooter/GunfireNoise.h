#pragma once
// What enemies hear of the player's fighting: each shot is heard around the
// muzzle and, more faintly, where the round strikes, and each blast around
// the blast. Listeners keep the serial of the last noise they took in and ask
// for newer ones, so nobody reacts to a noise twice and none is missed
// between two of a listener's frames.
//
// Process-wide (the kits run on the main thread); only the latest few noises
// are kept, older ones are forgotten.
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

namespace rl {

struct Noise {
    glm::vec3 position{0.0f}; // where it is heard from
    float range = 0.0f;       // heard within this distance of position
    glm::vec3 source{0.0f};   // where the one who made it stood
    std::uint64_t serial = 0;
};

class GunfireNoise {
public:
    static void record(const glm::vec3& position, float range, const glm::vec3& source);
    // The newest noise after `lastSerial` that reaches `listener`; lastSerial
    // moves past every noise there is, heard or not.
    static std::optional<Noise> heardSince(const glm::vec3& listener, std::uint64_t& lastSerial);
    // The serial a new listener starts from (it hears nothing made before it).
    static std::uint64_t latestSerial();
};

} // namespace rl
