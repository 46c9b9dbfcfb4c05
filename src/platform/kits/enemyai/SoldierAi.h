#pragma once
// A soldier: idles or patrols near where it was placed, notices the player
// by sight (within sightRange and its field of view, or close by, with a
// clear line of sight) or by hearing a shot nearby or being hit, turns to
// him and fires back in bursts once it has reacted. Each round hits with a
// chance that falls with distance (hitChance); a hit hurts the player by
// `damage`. Out of sight, it goes to where it last knew him to be and looks
// about there, and after a while returns to its patrol.
//
//   { "type": "SoldierAi", "sightRange": 120, "damage": 6, "patrolRadius": 6 }
#include <vector>

#include "platform/kits/enemyai/EnemyBrain.h"

namespace rl {

enum class SoldierState { Patrol, Search, Engage };
RL_ENUM(SoldierState, {{"Patrol", SoldierState::Patrol}, {"Search", SoldierState::Search}, {"Engage", SoldierState::Engage}})

class SoldierAi : public EnemyBrain {
    RL_COMPONENT(SoldierAi)
public:
    // Senses.
    float sightRange = 120.0f;
    float fieldOfView = 150.0f;   // degrees, the whole cone
    float closeRange = 8.0f;      // noticed here whichever way it faces
    float reactionTime = 0.8f;    // from noticing to the first shot
    // Shooting.
    float damage = 6.0f;
    int burstShots = 3;
    float shotInterval = 0.15f;
    float burstPause = 1.6f;
    float accuracy = 0.55f;       // chance to hit within accurateRange
    float accurateRange = 10.0f;
    float minimumAccuracy = 0.03f; // at maximumRange and beyond
    float maximumRange = 150.0f;
    float advanceRange = 90.0f;   // in sight but farther: walks closer
    // Moving.
    float walkSpeed = 1.6f;
    float runSpeed = 3.6f;
    float turnSpeed = 240.0f;
    float patrolRadius = 6.0f;    // wanders this far from home (0: holds still)
    std::vector<Ref<GameObject>> patrolPoints; // walked in turn instead, when set
    float searchSeconds = 10.0f;  // looking about, on top of the time to run there
    Ref<GameObject> muzzleFlash;  // a ParticleEmitter
    Ref<GameObject> gun;          // its AudioSource sounds each shot

    SoldierState state = SoldierState::Patrol;

    // The chance that one round at `distance` hits.
    float hitChance(float distance) const;
    // Fires one round at the player now (the hit roll included); true on a hit.
    bool shootAtPlayer();

    static void reflect(TypeBuilder<SoldierAi>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool seesPlayer(const ShooterPlayer& player);
    void notice(const glm::vec3& where, bool seen);
    void patrol(float dt);
    void search(float dt);
    void engage(ShooterPlayer& player, float dt);
    double now() const;

    glm::vec3 target_{0.0f};      // patrol point, or where the player was last known
    glm::vec3 lastKnown_{0.0f};
    double reactAt_ = 0.0;
    double nextShotAt_ = 0.0;
    double lookAgainAt_ = 0.0;    // the next line-of-sight test
    double searchUntil_ = 0.0;
    double pauseUntil_ = 0.0;     // standing at a patrol point, or looking about
    float unseenSeconds_ = 0.0f;
    int shotsLeftInBurst_ = 0;
    int patrolIndex_ = 0;
    bool seen_ = false;
};

} // namespace rl
