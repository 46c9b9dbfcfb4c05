/*
 * Decides how much one enemy knows of the player, from noises, comrades' entries in AwarenessLog,
 * hits taken and timed sight tests. sense() takes in the news first, then looks, then lets old
 * knowledge wear off. The evidence goes through alert() or suspect(), which renew the last known
 * place and the time of the news and use enter() to change and log the level. Sight fills a notice
 * meter that leads to suspicion at half and alert when full; once alerted, seen() keeps the
 * sighting and reaction times that readyToFire() relies on.
 */
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyBrain.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/enemyai/awareness/AwarenessLog.h"
#include "platform/kits/enemyai/awareness/SightRules.h"
#include "platform/kits/shooter/GunfireNoise.h"
#include "platform/kits/shooter/PlayerPresence.h"

namespace rl {

RL_DEFINE_COMPONENT(EnemyAwareness)

namespace {

constexpr float kLookInterval = 0.2f;     // seconds between sight tests
constexpr float kSuspectAt = 0.5f;        // a half-full meter: it saw something
constexpr float kSuspiciousEyes = 2.0f;   // a suspicious enemy's meter fills this much faster
constexpr float kMeterFades = 0.15f;      // a second out of sight empties this much of it
constexpr float kReacquireSeconds = 1.0f; // out of sight this long: it reacts anew
constexpr float kChestBelowEyes = 0.45f;
constexpr float kHipsAboveFeet = 0.9f;

} // namespace

std::string_view awarenessWord(Awareness a) {
    switch (a) {
    case Awareness::Unaware: return "unaware";
    case Awareness::Suspicious: return "suspicious";
    case Awareness::Alerted: return "alerted";
    }
    return "unaware";
}

void EnemyAwareness::reflect(TypeBuilder<EnemyAwareness>& t) {
    t.field("sightRange", &EnemyAwareness::sightRange)
        .field("fieldOfView", &EnemyAwareness::fieldOfView)
        .field("closeRange", &EnemyAwareness::closeRange)
        .field("noticeSeconds", &EnemyAwareness::noticeSeconds)
        .field("farNoticeFactor", &EnemyAwareness::farNoticeFactor)
        .field("hearingRadius", &EnemyAwareness::hearingRadius)
        .field("voiceRadius", &EnemyAwareness::voiceRadius)
        .field("reactionTime", &EnemyAwareness::reactionTime)
        .field("suspicionSeconds", &EnemyAwareness::suspicionSeconds)
        .field("forgetSeconds", &EnemyAwareness::forgetSeconds)
        .field("coverMatters", &EnemyAwareness::coverMatters)
        .field("noiseAlerts", &EnemyAwareness::noiseAlerts)
        .field("state", &EnemyAwareness::state)
        .field("notice", &EnemyAwareness::notice);
}

// Takes the nearest awareness on the object or above it, so a child such as the marker finds its
// enemy; null when there is none.
EnemyAwareness* awarenessOf(const GameObject& enemy) {
    for (const GameObject* o = &enemy; o; o = o->parent()) {
        if (auto* a = o->getComponent<EnemyAwareness>()) return a;
    }
    return nullptr;
}

// Removes itself here as well as in onDisable, so the registry cannot keep a pointer to a
// destroyed awareness.
EnemyAwareness::~EnemyAwareness() { EnabledRegistry<EnemyAwareness>::remove(*this); }
void EnemyAwareness::onEnable() { EnabledRegistry<EnemyAwareness>::add(*this); }
void EnemyAwareness::onDisable() { EnabledRegistry<EnemyAwareness>::remove(*this); }

// An enemy without an EnemyHealth counts as living.
bool EnemyAwareness::enemyLives() const {
    const EnemyHealth* h = health_.of(gameObject());
    return !h || h->alive;
}

int alertedEnemyCount(const World& world) {
    int n = 0;
    eachLivingAwareness(world, [&](const EnemyAwareness& a) { n += a.state == Awareness::Alerted ? 1 : 0; });
    return n;
}

// The strongest single watcher counts, not the sum: meters of 0.3 and 0.6 give 0.6. Current sight
// is required because a meter stays above zero for a while after the player is lost.
float playerWatched(const World& world) {
    float most = 0.0f;
    eachLivingAwareness(world, [&](const EnemyAwareness& a) {
        if (a.seesPlayer()) most = std::max(most, a.state == Awareness::Alerted ? 1.0f : a.notice);
    });
    return most;
}

double EnemyAwareness::now() const { return gameObject().world()->time().time; }

glm::vec3 EnemyAwareness::eye() const { return gameObject().position() + glm::vec3(0, EnemyBrain::kEyeHeight, 0); }

void EnemyAwareness::onStart() {
    // It hears and is told nothing from before it came to life.
    heardSerial_ = GunfireNoise::latestSerial();
    toldSerial_ = AwarenessLog::latestSerial();
    lastLookAt_ = now();
    // Staggered, so a squad does not test its sight lines in the same frame.
    lookAgainAt_ = now() + Random::global().range(0.0f, kLookInterval);
    // sense() does nothing until this is set; before that the serials are not yet at the latest
    // entries and old noises could be taken as news.
    started_ = true;
}

bool EnemyAwareness::readyToFire() const { return state == Awareness::Alerted && sees_ && now() >= reactAt_; }

// The order matters: news taken in first can raise the level, and look() in the same frame then
// already uses the wider view of an alerted enemy or the faster eyes of a suspicious one.
void EnemyAwareness::sense(const PlayerPresence* player) {
    if (!started_) return;
    hear();
    listenToComrades();
    if (EnemyHealth* h = gameObject().getComponent<EnemyHealth>()) {
        if (const auto from = h->takeAlarm()) alert(*from);
    }
    if (!player) {
        sees_ = false;
    } else if (now() >= lookAgainAt_) {
        // The time since the last test, not the frame's, is what the meter fills or fades by, so
        // changing the interval does not change how soon he is noticed.
        const float seconds = static_cast<float>(now() - lastLookAt_);
        lastLookAt_ = now();
        // Far off, a glance now and then does: the notice meter counts the time between.
        const float away = glm::distance(eye(), player->presenceEye());
        // With a sightRange of 100 m the next test comes after 0.2 s up to 50 m, 0.4 s up to 100 m
        // and 0.8 s beyond.
        lookAgainAt_ = now() + kLookInterval * (away > sightRange ? 4.0f : away > 0.5f * sightRange ? 2.0f : 1.0f);
        look(*player, seconds);
    }
    // Time without news wears it down.
    if (state == Awareness::Alerted && now() - std::max(lastSeenAt_, newsAt_) > forgetSeconds) {
        // Without this the suspicion would be timed from the old news and could end in the very
        // next frame.
        newsAt_ = now(); // the search it now makes takes its own time
        enter(Awareness::Suspicious, lastKnown_);
    } else if (state == Awareness::Suspicious && now() - newsAt_ > suspicionSeconds) {
        // Set directly rather than through enter(), so calming down leaves no entry in the log.
        state = Awareness::Unaware;
        notice = 0.0f;
    }
}

void EnemyAwareness::hear() {
    const std::optional<Noise> n = GunfireNoise::heardSince(eye(), heardSerial_);
    // The hearing distance is measured to the noise's position, even where its source is what the
    // enemy then learns.
    if (!n || glm::distance(n->position, eye()) > hearingRadius) return;
    // A shot is placed where it was fired; an impact where it struck.
    if (state == Awareness::Alerted || noiseAlerts) {
        alert(n->source, false);
    } else {
        suspect(n->position);
    }
}

void EnemyAwareness::listenToComrades() {
    const GameObject* self = &gameObject();
    AwarenessLog::each(toldSerial_, [&](const Stimulus& s) {
        // Its own entries come back to it through the shared log and must not count as news.
        if (s.enemy.get() == self) return;
        const float distance = glm::distance(s.position, eye());
        if (s.kind == Stimulus::Kind::Call && distance <= s.range) {
            // Alerted without a shout of its own; otherwise one call would be passed from enemy to
            // enemy far beyond the first one's voice.
            if (state != Awareness::Alerted) alert(s.source, false);
        } else if (s.kind == Stimulus::Kind::Body && coverMatters && state == Awareness::Unaware) {
            const glm::vec3 body = s.position + glm::vec3(0, 0.4f, 0);
            // A body only counts if it is near enough, inside the view cone and in a clear line;
            // the ray is tested last, after the cheaper checks have passed.
            if (distance <= std::min(s.range, sightRange) && sight::inCone(eye(), gameObject().forward(), body, fieldOfView) &&
                EnemyBrain::lineOfSight(eye(), body)) {
                suspect(s.position);
            }
        }
    });
}

// Gives the share of head, chest and hips in clear view: a player with only his head above a wall
// counts as 1/3. With anyWillDo it stops at the first clear ray, so the result only tells seen
// from unseen. Without coverMatters the head alone decides, all or nothing.
float EnemyAwareness::shownPart(const PlayerPresence& player, bool anyWillDo) const {
    const glm::vec3 from = eye();
    const glm::vec3 head = player.presenceEye();
    if (!coverMatters) return EnemyBrain::lineOfSight(from, head) ? 1.0f : 0.0f;
    const glm::vec3 points[] = {head, head - glm::vec3(0, kChestBelowEyes, 0),
                                player.presenceFeet() + glm::vec3(0, kHipsAboveFeet, 0)};
    int shown = 0;
    for (const glm::vec3& p : points) {
        shown += EnemyBrain::lineOfSight(from, p) ? 1 : 0;
        if (shown > 0 && anyWillDo) break;
    }
    return static_cast<float>(shown) / 3.0f;
}

void EnemyAwareness::look(const PlayerPresence& player, float seconds) {
    const glm::vec3 at = player.presenceEye();
    const float distance = glm::distance(eye(), at);
    // Close up, or once alerted, the direction it faces no longer matters, but the rays in
    // shownPart must still be clear.
    const bool inView = distance <= sightRange &&
                        (distance <= closeRange || state == Awareness::Alerted ||
                         sight::inCone(eye(), gameObject().forward(), at, fieldOfView));
    // Once alerted, any part of him in sight will do: spare the other rays.
    const float shown = inView ? shownPart(player, state == Awareness::Alerted) : 0.0f;
    sees_ = shown > 0.0f;
    if (!sees_) {
        // A full meter takes nearly 7 s to empty at 0.15 a second.
        notice = std::max(0.0f, notice - kMeterFades * seconds);
        return;
    }
    if (state == Awareness::Alerted) {
        seen(at);
        return;
    }
    const sight::Watcher w{sightRange, closeRange, noticeSeconds, farNoticeFactor};
    float rate = sight::noticeRate(w, distance, shown, player.presenceVisibility());
    if (state == Awareness::Suspicious) rate *= kSuspiciousEyes;
    // At a rate of 0.5, a test after 0.4 s adds 0.2, or 0.4 if already suspicious. Within
    // closeRange any visible part fills the meter at once.
    notice = distance <= closeRange ? 1.0f : std::min(1.0f, notice + rate * seconds);
    // Both calls are needed: alert() raises the level but does not record a sighting, and seen()
    // does.
    if (notice >= 1.0f) {
        alert(at);
        seen(at);
    } else if (notice >= kSuspectAt) {
        // Repeated at each test while he stays in view, which keeps renewing the news so the
        // suspicion cannot run out meanwhile.
        suspect(at);
    }
}

void EnemyAwareness::seen(const glm::vec3& at) {
    // Compared before lastSeenAt_ is renewed, or the gap would always be zero. A short break in
    // sight keeps the old reaction time; a longer one makes the enemy react anew.
    if (now() - lastSeenAt_ > kReacquireSeconds) reactAt_ = now() + reactionTime;
    lastSeenAt_ = now();
    lastKnown_ = at;
    newsAt_ = now();
}

// News for an already alerted enemy refreshes the last known place and the forgetting time, but
// does not restart its reaction, log a second alert or shout again.
void EnemyAwareness::alert(const glm::vec3& playerAt, bool shout) {
    const bool fresh = state != Awareness::Alerted;
    notice = 1.0f;
    lastKnown_ = playerAt;
    newsAt_ = now();
    ++news_;
    if (!fresh) return;
    enter(Awareness::Alerted, playerAt);
    if (shout && voiceRadius > 0.0f) {
        AwarenessLog::record({Stimulus::Kind::Call, eye(), voiceRadius, playerAt, Ref<GameObject>(&gameObject())});
    }
}

void EnemyAwareness::suspect(const glm::vec3& where) {
    // Lesser news must not replace the place where an alerted enemy believes the player to be.
    if (state == Awareness::Alerted) return;
    lastKnown_ = where;
    newsAt_ = now();
    ++news_;
    // Suspicion from a noise or a body also half fills the meter, so he is noticed sooner: at a
    // rate of 0.5, doubled by suspicion, the other half takes 0.5 s of clear sight.
    notice = std::max(notice, kSuspectAt);
    if (state == Awareness::Unaware) enter(Awareness::Suspicious, where);
}

// Logs each rise to Suspicious or Alerted, and the fall from Alerted to Suspicious, for readers of
// the log. The range is 0 because listenToComrades acts on Call and Body entries only. Becoming
// alerted also starts the reaction time before firing.
void EnemyAwareness::enter(Awareness next, const glm::vec3& about) {
    state = next;
    if (next == Awareness::Alerted) reactAt_ = now() + reactionTime;
    const Stimulus::Kind kind = next == Awareness::Alerted ? Stimulus::Kind::Alerted : Stimulus::Kind::Suspicious;
    AwarenessLog::record({kind, gameObject().position(), 0.0f, about, Ref<GameObject>(&gameObject())});
}

} // namespace rl
