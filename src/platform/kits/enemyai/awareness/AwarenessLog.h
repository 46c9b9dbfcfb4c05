#pragma once
// What enemies tell one another and the game, beside the player's noises
// (GunfireNoise.h), kept the same way: a ring of the latest entries with
// serial numbers that readers poll, so nobody takes an entry twice and none
// is missed between two of a reader's frames.
//
//   Call       an enemy that has become alerted shouts: heard within `range`
//              of `position`; `source` is where it knows the player to be
//   Body       an enemy fell at `position`; seen from up to `range` away
//   Suspicious an enemy (`enemy`) became suspicious of what is at `source`
//   Alerted    an enemy (`enemy`) became alerted; `source` is where it
//              knows the player to be
//
// The game asks for Alerted (and Suspicious) entries to learn of alerts as
// they happen: keep a serial from latestSerial() and call since().
//
// Process-wide (the kits run on the main thread); only the latest entries are kept.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/GameObject.h"

namespace rl {

struct Stimulus {
    enum class Kind { Call, Body, Suspicious, Alerted };
    Kind kind = Kind::Call;
    glm::vec3 position{0.0f};
    float range = 0.0f;
    glm::vec3 source{0.0f};
    Ref<GameObject> enemy;
    std::uint64_t serial = 0;
};

class AwarenessLog {
public:
    static constexpr std::size_t kKept = 256;

    static void record(Stimulus entry);
    // The entries after `lastSerial`, oldest first; lastSerial moves past all of them.
    static std::vector<Stimulus> since(std::uint64_t& lastSerial);
    // Calls `visit` on each entry after `lastSerial` without copying; lastSerial moves past them.
    template <class Visit>
    static void each(std::uint64_t& lastSerial, Visit&& visit) {
        const std::uint64_t end = nextSerial();
        for (std::uint64_t s = firstKept(lastSerial); s < end; ++s) visit(at(s));
        lastSerial = end - 1;
    }
    // The serial a new reader starts from (it takes in nothing recorded before it).
    static std::uint64_t latestSerial() { return nextSerial() - 1; }

private:
    static std::uint64_t nextSerial();
    static std::uint64_t firstKept(std::uint64_t lastSerial);
    static const Stimulus& at(std::uint64_t serial);
};

} // namespace rl
