// Emission counts, lifetimes, bursts and what reaches the renderer.
#include "SceneRenderFixture.h"
#include "platform/engine/Random.h"
#include "platform/render/scene/ParticleEmitter.h"

namespace rl::test {
namespace {

// Checks how many particles live, how they move and how they are drawn, by stepping a world by
// hand. emitter() puts a configured emitter into the world, run() or world.frame() advances time,
// and the tests then read aliveCount() and particlePosition(). Counting needs no scene renderer;
// the test that looks at drawn particles calls scene() and camera() first so that the recorder
// receives them.
class ParticleEmitterTest : public SceneRenderTest {
protected:
    // An emitter configured before it comes to life, so its enable entry sees the settings.
    ParticleEmitter& emitter(const std::function<void(ParticleEmitter&)>& configure, glm::vec3 at = {0, 1, 5}) {
        auto root = std::make_unique<GameObject>("Emitter");
        root->transform().localPosition = at;
        auto e = std::make_unique<ParticleEmitter>();
        configure(*e);
        auto& added = static_cast<ParticleEmitter&>(root->addComponent(std::move(e)));
        // Only the owning pointer moves here, so the reference taken above still names the same
        // component.
        world.adopt(std::move(root));
        return added;
    }
    void run(float seconds, float step = 0.25f) {
        // The small tolerance keeps rounding in t from adding a step: run(1.0f) makes exactly four
        // frames of 0.25 s. A duration that is no multiple of the step is rounded up.
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) world.frame(step);
    }
};

TEST_F(ParticleEmitterTest, RateAndLifetimeSetHowManyLive) {
    struct Case {
        float rate, lifetime, seconds;
        int alive;
    };
    // At 8 a second each 0.25 s step owes 2 particles, so ten steps give 20. With a life of 0.5 s
    // only the last two steps' worth survive, which is 4.
    const Case cases[] = {
        {8.0f, 10.0f, 1.0f, 8},   // nobody has died yet: rate times time
        {8.0f, 10.0f, 2.5f, 20},
        {8.0f, 0.5f, 3.0f, 4},    // steady state: rate times lifetime
        {1.0f, 10.0f, 0.75f, 0},  // less than one owed so far
        {0.0f, 10.0f, 3.0f, 0},
    };
    for (const Case& c : cases) {
        ParticleEmitter& e = emitter([&](ParticleEmitter& p) {
            p.rate = c.rate;
            p.lifetime = c.lifetime;
        });
        run(c.seconds);
        EXPECT_EQ(e.aliveCount(), c.alive) << c.rate << "/s for " << c.seconds << " s, life " << c.lifetime;
        destroy(e.gameObject());
        // A zero step lets the world run a frame after the destroy without advancing the clock for
        // the next case.
        world.frame(0.0f);
    }
    // Sixty steps of 1/60 s add up to exactly ten at ten a second.
    ParticleEmitter& e = emitter([](ParticleEmitter& p) { p.rate = 10.0f; p.lifetime = 5.0f; });
    // Each step owes only a sixth of a particle, so the fraction has to carry over between frames,
    // and rounding must not lose the tenth one.
    for (int i = 0; i < 60; ++i) world.frame(1.0f / 60.0f);
    EXPECT_EQ(e.aliveCount(), 10);
}

TEST_F(ParticleEmitterTest, BurstsEmitOperationCapAndTheScaledClock) {
    ParticleEmitter& e = emitter([](ParticleEmitter& p) {
        p.rate = 0.0f;
        p.burst = 12;
        p.lifetime = 1.0f;
        p.maxParticles = 30;
    });
    // No frame has run yet, so these twelve come from enabling alone.
    EXPECT_EQ(e.aliveCount(), 12) << "a burst on enable";
    e.Emit(10);
    EXPECT_EQ(e.aliveCount(), 22);
    e.Emit(50);
    EXPECT_EQ(e.aliveCount(), 30) << "capped; the oldest made room";

    world.setTimeScale(0.0f);
    run(5.0f);
    EXPECT_EQ(e.aliveCount(), 30) << "frozen while time stands still";
    world.setTimeScale(1.0f);
    // The freeze added nothing to their age, so one scaled second is exactly one lifetime.
    run(1.0f);
    EXPECT_EQ(e.aliveCount(), 0) << "all lived their second";

    // Disabling takes the particles along; enabling bursts again.
    e.Emit(5);
    e.setEnabled(false);
    EXPECT_EQ(e.aliveCount(), 0);
    e.setEnabled(true);
    // Twelve, not seventeen: the five from before the disable do not come back.
    EXPECT_EQ(e.aliveCount(), 12);

    // Emit is an operation content can call, e.g. from a button.
    const Operation* emit = ParticleEmitter::staticType().findOperations("Emit").front();
    ASSERT_EQ(emit->params.size(), 1u);
}

TEST_F(ParticleEmitterTest, ParticlesFlyForwardFallAndFadeAsTheyAge) {
    scene();
    camera();
    ParticleEmitter& e = emitter([](ParticleEmitter& p) {
        p.rate = 0.0f;
        p.speed = 2.0f;
        p.spread = 0.0f;
        p.gravity = 4.0f;
        p.lifetime = 2.0f;
        p.size = 0.2f;
        p.endSize = 1.0f;
        p.startColor = {1, 0, 0, 1};
        p.endColor = {0, 0, 1, 0};
        p.additive = true;
    });
    e.gameObject().transform().localRotation = quatFromEulerDegrees({0, 90, 0}); // forward is +X
    // Emitted after the turn, since the particle takes its direction from the emitter's rotation.
    e.Emit(1);
    world.frame(0.5f);
    finishSceneFrame(recorder);
    ASSERT_EQ(e.aliveCount(), 1);
    const glm::vec3 p = e.particlePosition(0);
    EXPECT_NEAR(p.x, 1.0f, 1e-4f) << "2 units a second along forward";
    EXPECT_NEAR(p.z, 5.0f, 1e-4f);
    // Gravity changes the velocity before the move: 4 * 0.5 = 2 downwards, times 0.5 s, drops it
    // by 1 to y = 0. Moving first would leave it at 1.
    EXPECT_NEAR(p.y, 1.0f - 4.0f * 0.5f * 0.5f, 1e-4f) << "one step of gravity";

    ASSERT_EQ(recorder.particles.size(), 1u);
    // Age 0.5 of 2 s is 0.25, so size is 0.2 + 0.25 * 0.8 = 0.4 and red falls from 1 to 0.75.
    const Particle& drawn = recorder.particles[0];
    EXPECT_EQ(drawn.blend, ParticleBlend::Additive);
    EXPECT_NEAR(drawn.size, 0.4f, 1e-5f) << "a quarter of its life";
    EXPECT_NEAR(drawn.color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(drawn.color.b, 0.25f, 1e-5f);
    EXPECT_NEAR(drawn.color.a, 0.75f, 1e-5f);
    EXPECT_EQ(scene().lastCounts().particles, 1);
}

TEST_F(ParticleEmitterTest, TheEnginesSeedReplaysTheSameParticles) {
    auto positions = [&] {
        Random::global().seed(77);
        ParticleEmitter& e = emitter([](ParticleEmitter& p) {
            p.rate = 20.0f;
            p.spread = 60.0f;
            p.lifetime = 3.0f;
        });
        run(1.0f);
        std::vector<glm::vec3> out;
        for (int i = 0; i < e.aliveCount(); ++i) out.push_back(e.particlePosition(i));
        // Left alive, this emitter would draw from the same random sequence during the second run.
        destroy(e.gameObject());
        world.frame(0.0f);
        return out;
    };
    const std::vector<glm::vec3> first = positions();
    const std::vector<glm::vec3> second = positions();
    // Guards the comparison below, which two empty lists would also pass.
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first, second);
    // Within the spread: every direction is at most 60 degrees off forward (+Z).
    for (const glm::vec3& p : first) {
        const glm::vec3 d = p - glm::vec3(0, 1, 5);
        // A particle still at the emitter has no direction, and normalizing a zero vector gives
        // NaN.
        if (glm::length(d) > 1e-4f) {
            EXPECT_GE(glm::normalize(d).z, std::cos(glm::radians(60.0f)) - 1e-4f);
        }
    }
    EXPECT_NE(first.front(), first.back()) << "spread scatters them";
}

} // namespace
} // namespace rl::test
