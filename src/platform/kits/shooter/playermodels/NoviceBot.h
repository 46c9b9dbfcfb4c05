#pragma once
// A player new to the game, for measuring how hard a mission is
// (`bot.play novice`). It plays through the kit's own controls, as ClearBot
// does, and moves by the same rules, but knows only what it has seen
// (NoviceSight.h) and aims like a person:
//   - turns the view at most kTurnRate degrees a second;
//   - on a new target settles for kSettleSeconds before the first shot;
//   - each shot goes where it points plus an error drawn anew per shot from
//     a normal distribution of kAimErrorShare of the view's vertical field
//     of view on each axis (sway and recoil are the game's, on top);
//   - aims at the chest, or at the head when the mission asks for head shots
//     (as its objective line tells a player);
//   - raises the sights or the scope for targets beyond kSightsBeyond metres;
//   - through a scope holds its breath while the game offers it;
//   - corrects neither drop nor wind nor lead by itself;
//   - knowing nobody, scans at kScanRate degrees a second (scope up where it
//     has one), then walks a stretch over open ground and scans again; a
//     target it knows but cannot see now it walks toward, to where it saw it.
//
//   NoviceBot bot(world, seed);
//   while (bot.think(frameSeconds) == ClearBot::Status::Playing) { advance(); bot.afterFrame(); }
#include <cstdint>

#include "platform/engine/Random.h"
#include "platform/kits/shooter/ClearBot.h"
#include "platform/kits/shooter/playermodels/NoviceSight.h"

namespace rl {

class NoviceBot {
public:
    static constexpr float kTurnRate = 180.0f;
    static constexpr float kSettleSeconds = 0.25f;
    static constexpr float kAimErrorShare = 0.02f;
    static constexpr float kSightsBeyond = 25.0f;
    static constexpr float kScanRate = 90.0f;
    static constexpr float kViewAspect = 16.0f / 9.0f;

    // headShots: the mission asks for head shots, so it aims at heads.
    NoviceBot(World& world, std::uint32_t seed, bool headShots = false);

    // This frame's controls. Cleared means nobody is left; it keeps still then.
    ClearBot::Status think(float frameSeconds);
    void afterFrame() { hands_.afterFrame(); }
    void releaseAll() { hands_.releaseAll(); }

    // A normal draw (mean 0, deviation 1) of its own source.
    float normal();

private:
    void engage(WeaponSet& set, const NoviceSight::Known& target, float frameSeconds);
    void seek(WeaponSet& set, const ShooterPlayer& player, float frameSeconds);
    void drawAimError(float verticalFov);

    World& world_;
    ClearBot hands_;
    NoviceSight sight_;
    Random random_;
    bool headShots_ = false;
    Ref<GameObject> target_;
    float settledFor_ = 0.0f;
    bool onTargetBefore_ = false;
    float errorYaw_ = 0.0f;
    float errorPitch_ = 0.0f;
    bool triggerWasDown_ = false;
    // Seeking: scanning turns, then a walk over open ground.
    float scannedDegrees_ = 0.0f;
    float walkSeconds_ = 0.0f;
    glm::vec3 walkTo_{0.0f};
};

} // namespace rl
