#pragma once
// What one enemy knows of the player (on the enemy's root, beside its
// behaviour, which calls sense() every frame before it acts).
//
//   { "type": "EnemyAwareness", "sightRange": 90, "fieldOfView": 120, "hearingRadius": 80,
//     "reactionTime": 0.9, "voiceRadius": 30 }
//
// Ears: the player's shots and impacts (GunfireNoise.h) within hearingRadius
// make it suspicious of where the noise came from. Eyes, tested a few times
// a second: the player within sightRange and its field of view (or within
// closeRange whichever way it faces) with a line of sight fills a notice
// meter, faster near, with more of him out of cover and the more upright he
// stands; a full meter alerts it, half of one makes it suspicious. A comrade's
// body falling in view makes it suspicious too, and a hit alerts it. Once
// alerted it shouts: comrades within voiceRadius are alerted as well (they
// do not shout on). An alerted enemy that has not seen the player for
// forgetSeconds grows merely suspicious, and a suspicious one calms down to
// unaware after suspicionSeconds without news.
//
// Zombies set coverMatters false (one ray to his eyes decides, and they pay
// no heed to bodies) and noiseAlerts true (a fight they hear draws them to
// the one who made it). Changes are posted to AwarenessLog (Suspicious, Alerted).
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/engine/CachedComponent.h"
#include "platform/kits/enemyai/awareness/Awareness.h"
#include "platform/reflect/ComponentType.h"
#include "platform/render/scene/EnabledRegistry.h"

namespace rl {

class EnemyHealth;
class PlayerPresence;

class EnemyAwareness : public Component {
    RL_COMPONENT(EnemyAwareness)
public:
    float sightRange = 90.0f;
    float fieldOfView = 120.0f;   // degrees, the whole cone
    float closeRange = 6.0f;
    float noticeSeconds = 1.2f;   // full view at close range: first glimpse to alert
    float farNoticeFactor = 0.25f; // a sighting at sightRange builds this much as fast
    float hearingRadius = 80.0f;
    float voiceRadius = 30.0f;
    float reactionTime = 0.9f;    // from seeing him (again) to the first shot
    float suspicionSeconds = 15.0f;
    float forgetSeconds = 20.0f;
    bool coverMatters = true;
    bool noiseAlerts = false;     // a noise it hears alerts it outright (zombies)

    Awareness state = Awareness::Unaware;
    float notice = 0.0f; // the notice meter, 0..1

    // Takes in what reached the enemy since the last call.
    void sense(const PlayerPresence* player);

    bool seesPlayer() const { return sees_; }
    // Its enemy's health says it lives (no health: it does).
    bool enemyLives() const;
    // Since it last saw him (very large when it never has).
    float unseenSeconds() const { return static_cast<float>(now() - lastSeenAt_); }
    // Alerted, the player in sight and the reaction delay over.
    bool readyToFire() const;
    // Where it thinks the player (or the noise it heard) is.
    const glm::vec3& lastKnown() const { return lastKnown_; }
    // Grows each time lastKnown() is news: a behaviour heads there again.
    std::uint32_t news() const { return news_; }

    // Told from outside: a hit, a comrade's shout, a script.
    void alert(const glm::vec3& playerAt, bool shout = true);
    void suspect(const glm::vec3& where);

    static void reflect(TypeBuilder<EnemyAwareness>& t);

    EnemyAwareness() = default;
    EnemyAwareness(const EnemyAwareness& other) = default;
    ~EnemyAwareness() override;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class EnabledRegistry<EnemyAwareness>;
    FreshOnCopy<RegistrySlot> registrySlot_;

    double now() const;
    glm::vec3 eye() const;
    void hear();
    void listenToComrades();
    void look(const PlayerPresence& player, float seconds);
    // The part of him (0..1) that a ray from the eye reaches; with anyWillDo,
    // it stops at the first part it sees.
    float shownPart(const PlayerPresence& player, bool anyWillDo) const;
    void seen(const glm::vec3& at);
    void enter(Awareness next, const glm::vec3& about);

    glm::vec3 lastKnown_{0.0f};
    CachedComponent<EnemyHealth> health_;
    std::uint64_t heardSerial_ = 0;
    std::uint64_t toldSerial_ = 0;
    double lookAgainAt_ = 0.0;
    double lastLookAt_ = 0.0;
    double newsAt_ = 0.0;      // the latest stimulus
    double lastSeenAt_ = -1e9;
    double reactAt_ = 0.0;
    std::uint32_t news_ = 0;
    bool sees_ = false;
    bool started_ = false;
};

// The awareness on an enemy's root (or the object itself); null when none.
EnemyAwareness* awarenessOf(const GameObject& enemy);
// The living enemies of the world that are alerted.
int alertedEnemyCount(const World& world);
// How closely the player is watched now: the fullest notice meter among the
// living enemies that see him (0: nobody does; 1: an alerted one does).
float playerWatched(const World& world);
// Calls visit(EnemyAwareness&) for each active one of the world whose enemy lives.
template <class Visit>
void eachLivingAwareness(const World& world, Visit&& visit);

} // namespace rl

namespace rl {

template <class Visit>
void eachLivingAwareness(const World& world, Visit&& visit) {
    for (EnemyAwareness* a : EnabledRegistry<EnemyAwareness>::all()) {
        if (rendersIn(*a, world) && a->enemyLives()) visit(*a);
    }
}

} // namespace rl
