#pragma once
// What the player should be told of the fighting, for the HUD's feedback to
// read: each time one of his rounds strikes a living enemy, each enemy death
// the kits report to the level (with the reported body part and distance),
// and each time he is hurt, with where the harm came from. Readers keep the
// serial of the last event they took in and ask for newer ones, as the
// gunfire noises are read (GunfireNoise.h), so none is taken twice or missed.
//
// Process-wide (the kits run on the main thread); the latest few are kept.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace rl {

struct CombatEvent {
    enum class Kind { EnemyHit, EnemyKilled, PlayerHurt };
    Kind kind = Kind::EnemyHit;
    std::uint64_t serial = 0;
    std::string hitBody;       // EnemyKilled: the body part the report names
    float distance = 0.0f;     // EnemyKilled: the report's distance
    float amount = 0.0f;       // PlayerHurt: hit points lost
    std::optional<glm::vec3> from; // PlayerHurt: where the harm came from, when known
};

class CombatLog {
public:
    static void enemyHit();
    static void enemyKilled(const std::string& hitBody, float distance);
    static void playerHurt(float amount, std::optional<glm::vec3> from);
    // Every event after `lastSerial`, oldest first; lastSerial moves past them all.
    static std::vector<CombatEvent> since(std::uint64_t& lastSerial);
    // The serial a new reader starts from (it sees nothing from before it).
    static std::uint64_t latestSerial();
};

} // namespace rl
