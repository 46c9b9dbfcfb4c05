/*
 * Runs one zombie frame by frame: onUpdate senses the player, reads the awareness level and hands
 * the frame to wandering, investigating, hunting or attacking. Hunting and attacking need both a
 * sensed player and an Alerted awareness; losing either falls back to Wander and cancels a
 * wound-up blow. Those two pass control back and forth by distance, while strikeAt_ and
 * nextAttackAt_ carry the timing of blows from one frame to the next.
 */
#include "platform/kits/enemyai/ZombieAi.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"

namespace rl {

RL_DEFINE_COMPONENT(ZombieAi)

namespace {

constexpr float kReachSlack = 0.5f; // a blow still lands if he stepped back this little


} // namespace

void ZombieAi::reflect(TypeBuilder<ZombieAi>& t) {
    t.field("alwaysHunt", &ZombieAi::alwaysHunt)
        .field("walkSpeed", &ZombieAi::walkSpeed)
        .field("runSpeed", &ZombieAi::runSpeed)
        .field("runDistance", &ZombieAi::runDistance)
        .field("turnSpeed", &ZombieAi::turnSpeed)
        .field("attackRange", &ZombieAi::attackRange)
        .field("attackInterval", &ZombieAi::attackInterval)
        .field("strikeDelay", &ZombieAi::strikeDelay)
        .field("attackDamage", &ZombieAi::attackDamage)
        .field("wanderRadius", &ZombieAi::wanderRadius)
        .field("state", &ZombieAi::state);
}

double ZombieAi::now() const { return gameObject().world()->time().time; }

void ZombieAi::onStart() {
    EnemyBrain::onStart();
    wanderTarget_ = home_;
    if (EnemyAwareness* a = awareness(); a && alwaysHunt) {
        const PlayerPresence* player = livingPlayer();
        // Passing false keeps this from being shouted to comrades. With no living player to be
        // found yet, home stands in as the last known place.
        a->alert(player ? player->presenceFeet() : home_, false);
    }
}

void ZombieAi::onUpdate() {
    if (!alive()) return;
    const float step = stepThisFrame();
    if (step <= 0.0f) return;
    PlayerPresence* player = sense();
    const EnemyAwareness* a = awareness();
    const Awareness knows = a ? a->state : Awareness::Unaware;
    if (!player || knows != Awareness::Alerted) {
        // A blow left pending here would be overdue, and so land at once, when the zombie next
        // came to attack.
        strikeAt_ = -1.0;
        state = ZombieState::Wander;
        if (knows == Awareness::Suspicious) {
            // The pointer can't be null here: without an awareness, knows is Unaware.
            investigate(a->lastKnown(), step);
        } else {
            wander(step);
        }
        return;
    }
    // Wander doubles as the resting state, so a newly alerted zombie enters the chase here; Hunt
    // and Attack carry on where they were.
    if (state == ZombieState::Wander) state = ZombieState::Hunt;
    switch (state) {
    case ZombieState::Wander: wander(step); break;
    case ZombieState::Hunt: hunt(*player, step); break;
    case ZombieState::Attack: attack(*player, step); break;
    }
}

void ZombieAi::wander(float dt) {
    GameObject& self = gameObject();
    if (wanderRadius <= 0.0f) {
        steering_.stand(self, dt);
        animate("Idle");
        return;
    }
    // The first target is home itself, so a zombie standing there picks a new one at once. The
    // random point is flattened to home's height, which keeps it within wanderRadius across the
    // ground.
    if (flatDistance(self.position(), wanderTarget_) < 0.5f) {
        const glm::vec3 r = Random::global().insideUnitSphere() * wanderRadius;
        wanderTarget_ = home_ + glm::vec3(r.x, 0.0f, r.z);
    }
    steering_.moveToward(self, wanderTarget_, walkSpeed * 0.6f, turnSpeed * 0.5f, dt);
    animate("Walk");
}

void ZombieAi::investigate(const glm::vec3& where, float dt) {
    GameObject& self = gameObject();
    // Having arrived, it stands there until the awareness changes its level or its last known
    // place.
    if (flatDistance(self.position(), where) < 1.5f) {
        steering_.stand(self, dt);
        animate("Idle");
        return;
    }
    steering_.moveToward(self, where, walkSpeed, turnSpeed * 0.5f, dt);
    animate("Walk");
}

void ZombieAi::hunt(PlayerPresence& player, float dt) {
    GameObject& self = gameObject();
    const glm::vec3 feet = player.presenceFeet();
    const float distance = flatDistance(self.position(), feet);
    // Attacks in the same frame, so the change of state costs no time.
    if (distance <= attackRange) {
        state = ZombieState::Attack;
        attack(player, dt);
        return;
    }
    const bool running = distance <= runDistance;
    steering_.moveToward(self, feet, running ? runSpeed : walkSpeed, turnSpeed, dt);
    animate(running ? "Run" : "Walk");
}

void ZombieAi::attack(PlayerPresence& player, float dt) {
    GameObject& self = gameObject();
    const glm::vec3 feet = player.presenceFeet();
    const float distance = flatDistance(self.position(), feet);
    steering_.stand(self, dt);
    EnemySteering::face(self, feet, turnSpeed, dt);
    // A due blow is judged by where the player is now, not where he was at the wind-up. With the
    // defaults, a swing begun at 10.0 s lands from 10.35 s on if he is within 2.1 m, and the next
    // can begin at 11.4 s.
    if (strikeAt_ >= 0.0 && now() >= strikeAt_) {
        strikeAt_ = -1.0;
        if (distance <= attackRange + kReachSlack) player.hurtByEnemy(attackDamage, self.position());
    }
    if (strikeAt_ >= 0.0) return; // the blow is on its way
    // Reached only with no blow pending, so a swing is finished before the chase resumes. Attack
    // starts at attackRange but ends kReachSlack farther out (1.6 m and 2.1 m by default), which
    // stops the state flickering at the edge.
    if (distance > attackRange + kReachSlack) {
        state = ZombieState::Hunt;
        return;
    }
    // nextAttackAt_ outlasts a return to Hunt, so stepping out of reach and back does not bring
    // the next blow sooner.
    if (now() >= nextAttackAt_) {
        animate("Attack", true);
        strikeAt_ = now() + strikeDelay;
        nextAttackAt_ = now() + attackInterval;
    }
}

} // namespace rl
