#pragma once
//   { "type": "BulletFlights", "windSpeed": 0, "windDirection": 0 }     on "Player/FPS Weapons"
//
// The player's rifle rounds in flight. Each frame a round moves along its
// path (Ballistics.h: gravity and the wind) and the piece it flew is cast
// against the shot mask, so a round lands where and when it arrives: the
// target may have walked on, and a death report comes with the distance
// flown. Landings go back to the weapon set beside it (effects, hit marker,
// noise). The wind is the mission's; the level writes it.
#include <optional>
#include <vector>

#include "platform/kits/shooter/Ballistics.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class BulletFlights : public Component {
    RL_COMPONENT(BulletFlights)
public:
    float windSpeed = 0.0f;     // metres a second
    float windDirection = 0.0f; // degrees, 0 toward world +Z, clockwise from above
    float maximumSeconds = 4.0f; // a round still flying this long is gone

    struct Flight {
        int id = 0;
        ballistics::Trajectory path;
        ballistics::DamageFalloff damage;
        ShotHit shot;
        float range = 0.0f;
        float age = 0.0f;   // seconds flown
        float flown = 0.0f; // metres flown
        bool landed = false;
        std::optional<RayHit> hit; // where it landed, once it has
    };

    // Where a round would land if nothing moved meanwhile: the whole path cast at once.
    struct Forecast {
        std::optional<RayHit> hit;
        float seconds = 0.0f;
        float flown = 0.0f;
        bool kills = false; // it would kill a living receiver
    };

    ballistics::Wind wind() const { return {windSpeed, windDirection}; }
    // Sends a round; returns its id.
    int launch(const glm::vec3& origin, const glm::vec3& direction, float muzzleVelocity, float range, ShotHit shot,
               const ballistics::DamageFalloff& damage);
    Forecast forecast(const glm::vec3& origin, const glm::vec3& direction, float muzzleVelocity, float range,
                      const ballistics::DamageFalloff& damage) const;
    // A round in flight or landed this frame; null once it is gone.
    const Flight* flight(int id) const;
    int inFlight() const;
    // Moves every round on by `seconds` (the frame's game time).
    void advance(float seconds);

    static void reflect(TypeBuilder<BulletFlights>& t);

protected:
    void onUpdate() override;

private:
    void land(Flight& f, const RayHit& hit, const glm::vec3& direction, float flown);

    std::vector<Flight> flights_;
    int nextId_ = 1;
};

} // namespace rl
