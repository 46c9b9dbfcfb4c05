/*
 * Keeps the rounds that have been fired and moves them a frame at a time, casting the straight
 * piece between two points of the path, so a hit counts on the frame the round gets there.
 * launch() adds a round, advance() moves it, and a hit goes through land(), which deals the strike
 * before the weapon set on the same object shows its effects. forecast() steps along such a path
 * within one call and stores nothing.
 */
#include "platform/kits/shooter/ballistics/BulletFlights.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/WeaponSet.h"

namespace rl {

RL_DEFINE_COMPONENT(BulletFlights)

namespace {
// The forecast casts the path in pieces this long: well under a frame, so a
// curve is followed closely.
constexpr float kForecastStep = 1.0f / 240.0f;
} // namespace

void BulletFlights::reflect(TypeBuilder<BulletFlights>& t) {
    t.field("windSpeed", &BulletFlights::windSpeed)
        .field("windDirection", &BulletFlights::windDirection)
        .field("maximumSeconds", &BulletFlights::maximumSeconds);
}

int BulletFlights::launch(const glm::vec3& origin, const glm::vec3& direction, float muzzleVelocity, float range,
                          ShotHit shot, const ballistics::DamageFalloff& damage) {
    Flight f;
    // Ids start at 1 and count up. Callers keep the id, since erasing landed rounds shifts the
    // others in the vector.
    f.id = nextId_++;
    f.path = ballistics::launch(origin, direction, muzzleVelocity, wind());
    f.damage = damage;
    f.shot = std::move(shot);
    f.range = range;
    flights_.push_back(std::move(f));
    return flights_.back().id;
}

BulletFlights::Forecast BulletFlights::forecast(const glm::vec3& origin, const glm::vec3& direction,
                                                float muzzleVelocity, float range,
                                                const ballistics::DamageFalloff& damage) const {
    Forecast out;
    const ballistics::Trajectory path = ballistics::launch(origin, direction, muzzleVelocity, wind());
    glm::vec3 from = path.origin;
    // Ends at the time limit or once the path flown reaches the range; with the default 4 seconds
    // a miss takes about 960 casts.
    for (float t = kForecastStep; t <= maximumSeconds && out.flown < range; t += kForecastStep) {
        const glm::vec3 to = path.at(t);
        const glm::vec3 piece = to - from;
        const float length = glm::length(piece);
        if (const auto hit = castRound(from, piece, length)) {
            out.hit = hit;
            out.flown += hit->distance;
            // Time at the start of the piece plus the share of it flown: a hit halfway along the
            // tenth piece gives 9.5 / 240, about 0.04 s.
            out.seconds = t - kForecastStep + kForecastStep * (length > 0.0f ? hit->distance / length : 0.0f);
            out.kills = roundWouldKill(*hit, piece, out.flown, damage);
            return out;
        }
        out.flown += length;
        from = to;
    }
    return out;
}

// The pointer goes into flights_, so it holds only until the next launch() or advance().
const BulletFlights::Flight* BulletFlights::flight(int id) const {
    for (const Flight& f : flights_) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

int BulletFlights::inFlight() const {
    return static_cast<int>(std::count_if(flights_.begin(), flights_.end(), [](const Flight& f) { return !f.landed; }));
}

void BulletFlights::land(Flight& f, const RayHit& hit, const glm::vec3& direction, float flown) {
    // Set before the strike, so whatever the strike sets off already finds this round landed and
    // inFlight() no longer counts it.
    f.landed = true;
    f.hit = hit;
    f.flown = flown;
    // The strike may reach the level, which may fire again: f is not used past it.
    const glm::vec3 muzzle = f.path.origin;
    const RoundResult r = strikeWith(hit, f.shot, direction, flown, f.damage);
    if (auto* set = gameObject().getComponent<WeaponSet>()) set->roundLanded(r, muzzle);
}

// The clearing comes before the zero-time return, so landed rounds go even on a frame in which no
// time passes.
void BulletFlights::advance(float seconds) {
    // Rounds that landed last frame are gone now (readers had that frame to see them land).
    std::erase_if(flights_, [&](const Flight& f) { return f.landed || f.age >= maximumSeconds || f.flown >= f.range; });
    if (seconds <= 0.0f) return;
    // Landing may hurt an enemy whose report sends more work our way: index, not iterators.
    for (std::size_t i = 0; i < flights_.size(); ++i) {
        Flight& f = flights_[i];
        if (f.landed) continue;
        const glm::vec3 from = f.path.at(f.age);
        const float next = std::min(f.age + seconds, maximumSeconds);
        const glm::vec3 to = f.path.at(next);
        const glm::vec3 piece = to - from;
        const float length = glm::length(piece);
        // The cast stops at the range: with 5 m left and a 13 m piece, only the first 5 m can hit.
        // A miss still adds all 13 m, which marks the round for removal on the next call.
        if (const auto hit = castRound(from, piece, std::min(length, f.range - f.flown))) {
            f.age += seconds * (length > 0.0f ? hit->distance / length : 0.0f);
            land(flights_[i], *hit, piece, f.flown + hit->distance);
            continue;
        }
        f.age = next;
        f.flown += length;
    }
}

void BulletFlights::onUpdate() { advance(gameObject().world()->time().deltaTime); }

} // namespace rl
