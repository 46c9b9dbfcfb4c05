#pragma once
// A player that clears a level for scripts (`bot.clear`): each frame it
// decides which keys to hold and how far to move the mouse, and nothing
// else: the kit's own controls do the walking, aiming, firing, reloading and
// weapon switching.
//
//   ClearBot bot(world);
//   while (bot.think(frameSeconds) == ClearBot::Status::Playing) {
//       host.advanceFrame();
//       bot.afterFrame();
//   }
//   bot.releaseAll();
//
// It picks the nearest enemy it has a clear shot at (the head, as an expert
// would, or the chest when only that is in the open), turns to it no faster
// than a quick hand would (held over for a rifle round's drop and the wind,
// ahead of a walking target, and against the drift of an aimed gun, its
// breath held far off),
// aims (through the scope of a scoped weapon) unless the enemy is close,
// fires when on target and the round's path (cast whole) meets him (a
// semi-automatic weapon one pull at a time, a rifle round only once the last
// one at the same target has landed; a target it cannot land a round on for
// a few seconds it leaves a while), closes
// in while its weapon scatters wider than the target at that range, reloads
// an empty magazine and changes to
// a loaded gun when one runs dry. With nobody in sight it walks toward the
// nearest enemy; a wall in the way it follows sideways, keeping to one side,
// until the way is open, and where it makes no headway at all it jumps and
// tries the other side; a wall with a way round it (a yard's gate) it goes
// round by that way. With nobody in sight for a while it fires into the
// cover near the nearest enemy, as a player would to draw him out.
#include <map>
#include <set>
#include <string>

#include <glm/vec3.hpp>

#include "platform/kits/shooter/walkplan/WalkRoute.h"

namespace rl {

class KitEnemy;
class ShooterPlayer;
class Weapon;
class WeaponSet;
class World;

class ClearBot {
public:
    enum class Status { Playing, Cleared, NoPlayer, PlayerDead };

    // Degrees a second it turns the view at most.
    static constexpr float kTurnRate = 540.0f;

    explicit ClearBot(World& world) : world_(world) {}

    // Sets this frame's controls; anything but Playing means stop.
    Status think(float frameSeconds);
    // Lets go of the keys pressed for one frame only.
    void afterFrame();
    void releaseAll();

    // The hands and feet, for other player models that play by the same
    // controls (NoviceBot.h).
    // Reloads an empty magazine; changes to the loaded gun with the most rounds
    // when the one in hand is dry.
    void manageWeapon(WeaponSet& set);
    // Turns the view toward a point at no more than `degreesPerSecond` (level:
    // pitch to the horizon; againstDrift: the view, not the point of aim, onto
    // it); returns the angle left after this frame's turn, degrees.
    float turnToward(WeaponSet& set, const glm::vec3& point, float frameSeconds, bool level,
                     float degreesPerSecond = kTurnRate, bool againstDrift = false);
    // Walks toward a point, facing it, round what is in the way (by the way
    // round a wall when there is one, WalkRoute.h).
    void walkToward(WeaponSet& set, const ShooterPlayer& player, const glm::vec3& point, float frameSeconds,
                    float degreesPerSecond = kTurnRate);
    void hold(const std::string& key, bool on);
    void tap(const std::string& key);

private:
    struct Target {
        KitEnemy* enemy = nullptr;
        glm::vec3 point{0.0f};
        float distance = 0.0f;
    };

    Target pickTarget(const glm::vec3& eye, bool wantHead) const;
    void engage(WeaponSet& set, const Target& target, float frameSeconds);
    // Where to point for the round to meet the target: its walk, the drop and the wind.
    glm::vec3 aimPoint(const WeaponSet& set, const Target& target, float frameSeconds);
    // The view as it is now would put a round on the target (its path cast whole).
    bool roundWouldLand(const WeaponSet& set, const Target& target) const;
    void approach(WeaponSet& set, const ShooterPlayer& player, float frameSeconds);
    bool wallAhead(const glm::vec3& feet, const glm::vec3& direction) const;

    World& world_;
    std::set<std::string> held_;
    std::set<std::string> tapped_;
    bool triggerWasDown_ = false;
    glm::vec3 lastPosition_{0.0f};
    float stuckSeconds_ = 0.0f;
    float sidestepSeconds_ = 0.0f;
    float unseenSeconds_ = 0.0f; // nobody in sight since
    int side_ = 1;
    const KitEnemy* lastTarget_ = nullptr;
    const KitEnemy* shotAt_ = nullptr; // the target of the last rifle round sent
    double shotLandsAt_ = 0.0;         // game time it arrives
    const KitEnemy* engaged_ = nullptr;
    float sinceShot_ = 0.0f;           // seconds on engaged_ without firing
    std::map<const KitEnemy*, double> passedOver_; // left alone until then (game time)
    glm::vec3 lastTargetPoint_{0.0f};
    float targetSpeed_ = 0.0f; // of lastTarget_, metres a second
    WalkRoute route_;
};

} // namespace rl
