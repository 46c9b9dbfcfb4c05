#pragma once
// A soldier, led by what it knows of the player (EnemyAwareness beside it):
//   unaware     idles or patrols near where it was placed, or walks its
//               patrolPoints in turn, or a route of the level (PatrolRoute.h)
//   suspicious  runs to where the noise or the glimpse came from and looks
//               about there
//   alerted     out of sight, it hunts him from where he was last known; in
//               sight, it turns to him and fires in bursts once it has
//               reacted (EnemyAwareness.reactionTime)
// It never fires unless alerted. Each round hits with a chance that falls
// with distance and grows with the time it has spent firing at him
// (SightRules.h); a hit hurts the player by `damage`.
//
//   { "type": "SoldierAi", "damage": 6, "accuracy": 0.55, "patrolRadius": 6 }
#include <cstdint>
#include <vector>

#include "platform/kits/enemyai/EnemyBrain.h"
#include "platform/kits/enemyai/awareness/SightRules.h"

namespace rl {

enum class SoldierState { Patrol, Search, Engage };
RL_ENUM(SoldierState, {{"Patrol", SoldierState::Patrol}, {"Search", SoldierState::Search}, {"Engage", SoldierState::Engage}})

class SoldierAi : public EnemyBrain {
    RL_COMPONENT(SoldierAi)
public:
    // Shooting.
    float damage = 6.0f;
    int burstShots = 3;
    float shotInterval = 0.15f;
    float burstPause = 1.6f;
    float accuracy = 0.55f;       // chance to hit within accurateRange, once settled
    float accurateRange = 10.0f;
    float minimumAccuracy = 0.03f; // at maximumRange and beyond
    float maximumRange = 150.0f;
    float firstShotFactor = 0.35f; // the first rounds hit this much as often...
    float settleSeconds = 4.0f;    // ...rising to full over this long of firing
    float advanceRange = 90.0f;   // in sight but farther: walks closer
    // Moving.
    float walkSpeed = 1.6f;
    float runSpeed = 3.6f;
    float turnSpeed = 240.0f;
    float patrolRadius = 6.0f;    // wanders this far from home (0: holds still)
    std::vector<Ref<GameObject>> patrolPoints; // walked in turn instead, when set
    float routeReach = 25.0f;     // without patrolPoints: takes a level's PatrolRoute this near home
    Ref<GameObject> muzzleFlash;  // a ParticleEmitter
    Ref<GameObject> gun;          // its AudioSource sounds each shot

    SoldierState state = SoldierState::Patrol;

    // The chance that one round at `distance` hits, after `secondsFiring` of
    // firing at him (left out: a settled aim).
    float hitChance(float distance, float secondsFiring = 1e9f) const;
    // Fires one round at the player now (the hit roll included); true on a hit.
    bool shootAtPlayer();

    static void reflect(TypeBuilder<SoldierAi>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    sight::Marksman marksman() const;
    void follow(const EnemyAwareness& a);
    void patrol(float dt);
    void search(float dt);
    void engage(PlayerPresence& player, const EnemyAwareness& a, float dt);
    double now() const;

    glm::vec3 target_{0.0f};      // patrol point, or where it is looking for him
    glm::vec3 lastKnown_{0.0f};
    double nextShotAt_ = 0.0;
    double firingSince_ = -1.0;   // the first round of this sighting (-1: none yet)
    double pauseUntil_ = 0.0;     // standing at a patrol point, or looking about
    std::uint32_t news_ = 0;
    int shotsLeftInBurst_ = 0;
    int patrolIndex_ = 0;
};

} // namespace rl
