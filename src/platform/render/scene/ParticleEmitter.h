#pragma once
// Camera-facing particles for dust, smoke, muzzle flashes, sparks and blood.
//
//   { "type": "ParticleEmitter", "rate": 12, "lifetime": 3, "speed": 0.6,
//     "spread": 25, "size": 0.6, "endSize": 1.8, "startColor": "#C8B89A90",
//     "endColor": "#C8B89A00", "gravity": -0.05, "softDistance": 0.8 }
//
// Particles leave along the object's forward (+Z), within `spread` degrees of
// it (180: every direction), at `speed` units a second, and live in world
// space: moving the emitter leaves them behind. `rate` emits continuously
// (per second of scaled time) while `emitting`; `burst` particles come out
// each time the emitter is enabled; Emit(n) adds n at once. Size and colour
// run from start to end over a particle's life; gravity pulls down in units
// per second squared (negative floats up). Simulation runs in the per-frame
// entry on the scaled clock, so a time scale of 0 freezes it, and draws from
// the emitter's own stream seeded from the engine's Random at creation, so a
// seed replays the same particles. At most maxParticles live at once (the
// oldest make room). At High quality particles fade out over `softDistance`
// units (default 0.4) in front of the surface behind them, instead of cutting
// a hard line into the ground or a wall.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Random.h"
#include "platform/reflect/ComponentType.h"
#include "platform/render/Particle.h"
#include "platform/render/scene/EnabledRegistry.h"

namespace rl {

class Renderer;

class ParticleEmitter final : public Component {
    RL_COMPONENT(ParticleEmitter)
public:
    float rate = 10.0f;       // per second while emitting
    int burst = 0;            // on every enable
    float lifetime = 1.0f;    // seconds
    float speed = 1.0f;
    float spread = 15.0f;     // degrees off forward
    float size = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = 0.0f;
    bool additive = false;
    bool emitting = true;
    int maxParticles = 500;
    // High quality: within this many units of a surface behind them the
    // particles fade into it; 0 keeps their hard edge.
    float softDistance = 0.4f;

    ParticleEmitter() = default;
    ParticleEmitter(const ParticleEmitter& other) = default;
    ~ParticleEmitter() override;

    void Emit(int count);
    int aliveCount() const { return static_cast<int>(state_->particles.size()); }
    // Moves every particle and emits what `rate` owes for `seconds`.
    void simulate(float seconds);
    // Hands the living particles to the renderer.
    void submit(Renderer& renderer) const;
    // The living particle's position, for tests and tools.
    glm::vec3 particlePosition(int index) const { return state_->particles[static_cast<std::size_t>(index)].position; }

    static void reflect(TypeBuilder<ParticleEmitter>& t);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    struct Live {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
    };
    struct State {
        std::vector<Live> particles; // oldest first
        Random random;
        float owed = 0.0f; // fractional particles carried between frames
    };
    void spawn(const glm::vec3& origin, const glm::quat& rotation);

    friend class EnabledRegistry<ParticleEmitter>;
    FreshOnCopy<RegistrySlot> registrySlot_;
    FreshOnCopy<State> state_;
};

} // namespace rl
