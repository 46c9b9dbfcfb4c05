/*
 * Keeps a capped list of particles in state_ and hands it to the renderer. Enabling the emitter
 * puts it in the registry the scene renderer walks and fires the burst. Each update then runs
 * simulate, which drops expired particles, moves the rest and passes the whole particles owed by
 * rate to Emit. Emit ends in spawn, which applies the cap. submit only reads the list, so drawing
 * a frame twice changes nothing here.
 */
#include "platform/render/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"

namespace rl {

RL_DEFINE_COMPONENT(ParticleEmitter)

namespace {

glm::vec4 toVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

void ParticleEmitter::reflect(TypeBuilder<ParticleEmitter>& t) {
    // Counts a frame can afford: the emitter keeps at most maxParticles alive.
    t.field("rate", &ParticleEmitter::rate).within(0, 10000)
        .field("burst", &ParticleEmitter::burst).within(0, 10000)
        .field("lifetime", &ParticleEmitter::lifetime).within(0, 3600)
        .field("speed", &ParticleEmitter::speed)
        .field("spread", &ParticleEmitter::spread)
        .field("size", &ParticleEmitter::size)
        .field("endSize", &ParticleEmitter::endSize)
        .field("startColor", &ParticleEmitter::startColor)
        .field("endColor", &ParticleEmitter::endColor)
        .field("gravity", &ParticleEmitter::gravity)
        .field("additive", &ParticleEmitter::additive)
        .field("emitting", &ParticleEmitter::emitting)
        .field("maxParticles", &ParticleEmitter::maxParticles).within(0, 10000)
        .field("softDistance", &ParticleEmitter::softDistance).within(0, 100)
        .op("Emit", &ParticleEmitter::Emit);
}

ParticleEmitter::~ParticleEmitter() { EnabledRegistry<ParticleEmitter>::remove(*this); }

void ParticleEmitter::onCreate() {
    state_->random.seed(Random::global().nextU32());
    // The lower clamp matters: a negative maxParticles cast to size_t would ask for an enormous
    // block.
    state_->particles.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, 100000)));
}

void ParticleEmitter::onEnable() {
    EnabledRegistry<ParticleEmitter>::add(*this);
    if (burst > 0) Emit(burst);
}

// An effect that goes away takes its particles with it; enabled again it starts afresh.
void ParticleEmitter::onDisable() {
    EnabledRegistry<ParticleEmitter>::remove(*this);
    state_->particles.clear();
    state_->owed = 0.0f;
}

void ParticleEmitter::onUpdate() { simulate(gameObject().world()->time().deltaTime); }

void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    // More than the cap would only push out what it just made.
    count = std::min(count, std::max(maxParticles, 1));
    const glm::vec3 origin = gameObject().position();
    const glm::quat rotation = gameObject().rotation();
    for (int i = 0; i < count; ++i) spawn(origin, rotation);
}

void ParticleEmitter::spawn(const glm::vec3& origin, const glm::quat& rotation) {
    std::vector<Live>& particles = state_->particles;
    const auto cap = static_cast<std::size_t>(std::max(maxParticles, 0));
    if (cap == 0) return;
    // Makes room for exactly one more. A full list of 500 at cap 500 loses 1; if the cap has since
    // dropped to 200, it loses 301 and keeps 199.
    if (particles.size() >= cap) particles.erase(particles.begin(), particles.begin() + (particles.size() - cap + 1));
    // Uniform over the cone's cap: cos(angle) uniform between 1 and cos(spread).
    Random& random = state_->random;
    // Spread 60 draws the cosine from 0.5 to 1, and 180 draws it from -1, the whole sphere.
    // Drawing the angle itself evenly would crowd particles around the forward axis.
    const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    const float cosAngle = random.range(cosSpread, 1.0f);
    // Rounding can push the difference just below zero, and the root of that would be NaN.
    const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
    const float turn = random.range(0.0f, glm::two_pi<float>());
    const glm::vec3 local{sinAngle * std::cos(turn), sinAngle * std::sin(turn), cosAngle};
    particles.push_back({origin, rotation * local * speed, 0.0f});
}

void ParticleEmitter::simulate(float seconds) {
    if (seconds <= 0.0f) return;
    std::vector<Live>& particles = state_->particles;
    for (Live& p : particles) p.age += seconds;
    // Every particle lives equally long, so the dead are always the oldest, at the front.
    const auto firstAlive = std::find_if(particles.begin(), particles.end(),
                                         [this](const Live& p) { return p.age < lifetime; });
    // Ages are tested against the current lifetime, so shortening it also removes living particles
    // that are now overdue. At 0 the whole list goes.
    particles.erase(particles.begin(), firstAlive);
    const glm::vec3 pull{0.0f, -gravity * seconds, 0.0f};
    for (Live& p : particles) {
        // Velocity changes before position, so a particle at rest under gravity 10 already falls
        // 0.1 units in a 0.1 s step.
        p.velocity += pull;
        p.position += p.velocity * seconds;
    }
    if (!emitting || rate <= 0.0f) return;
    // At rate 90 and 1/60 s steps this adds 1.5: the first step emits 1 and carries 0.5, the next
    // reaches 2 and emits 2.
    state_->owed += rate * seconds;
    // A hair of slack, so sixty steps of 1/60 s at 10 a second make exactly 10.
    const int due = static_cast<int>(std::floor(state_->owed + 1e-4f));
    if (due <= 0) return;
    // The slack can round 0.99995 up to 1 due, which would leave a negative debt. The full count
    // is paid off even when Emit trims it to the cap, so no backlog builds up.
    state_->owed = std::max(0.0f, state_->owed - static_cast<float>(due));
    Emit(due);
}

void ParticleEmitter::submit(Renderer& renderer) const {
    // Keeps a lifetime of 0 from dividing by zero below.
    const float life = std::max(lifetime, 1e-6f);
    const glm::vec4 from = toVec4(startColor);
    const glm::vec4 to = toVec4(endColor);
    Particle particle;
    particle.blend = additive ? ParticleBlend::Additive : ParticleBlend::Alpha;
    particle.softDistance = softDistance;
    for (const Live& p : state_->particles) {
        const float t = std::clamp(p.age / life, 0.0f, 1.0f);
        particle.position = p.position;
        particle.size = glm::mix(size, endSize, t);
        particle.color = glm::mix(from, to, t);
        renderer.drawParticle(particle);
    }
}

} // namespace rl
