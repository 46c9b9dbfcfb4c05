#pragma once
// The rules of an enemy's eyes and aim, as plain functions: what it sees of
// the player, how fast a sighting turns into an alert, and how well it
// shoots. The awareness component and the soldier apply them; tests read
// them by tables.
#include <glm/vec3.hpp>

namespace rl::sight {

// Whether `target` lies within the cone of `fieldOfViewDegrees` (the whole
// cone) around `facing`, seen from above: heights do not narrow it.
bool inCone(const glm::vec3& eye, const glm::vec3& facing, const glm::vec3& target, float fieldOfViewDegrees);

struct Watcher {
    float sightRange = 90.0f;  // seen no farther than this
    float closeRange = 6.0f;   // closer than this, seen whichever way it faces, at once
    float noticeSeconds = 1.0f; // in full view at close range: from the first glimpse to the alert
    float farFactor = 0.25f;   // how fast a sighting builds at sightRange, against close range
};

// How much of a full alert one second of this sighting adds (0: none).
// `shown` is the part of the player not behind cover (0..1), `visibility`
// his stance (1 upright). It falls linearly from closeRange to sightRange.
float noticeRate(const Watcher& w, float distance, float shown, float visibility);

struct Marksman {
    float accuracy = 0.55f;       // chance to hit within accurateRange, once settled
    float accurateRange = 10.0f;
    float minimumAccuracy = 0.03f; // at maximumRange and beyond
    float maximumRange = 150.0f;
    float firstShotFactor = 0.35f; // the first rounds hit this much as often...
    float settleSeconds = 4.0f;    // ...growing to full over this long of firing
};

// The chance that one round hits: falls with distance, grows with the time
// spent firing at him (secondsFiring; a large value gives the settled aim).
float hitChance(const Marksman& m, float distance, float secondsFiring);

} // namespace rl::sight
