/*
 * Tests how rigid bodies move under the fixed-step simulation: flight and bouncing, impulses,
 * forces and drag, fast bodies against thin walls, kinematic carriers, and moves made by hand.
 * Bodies are mostly small spheres made by ball(), advanced with frames() and compared with values
 * worked out from gravity, mass and speed. Frames last a whole number of 1/60 s steps, so expected
 * positions can be counted in steps.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace rl::test {
namespace {

using Bodies = PhysicsTest;

// Adds the collider before the body and returns the body, so the caller can set its fields and
// velocity before the first step.
Rigidbody& ball(GameObject& o, float radius, float mass = 0.4f) {
    o.addComponent<SphereCollider>().radius = radius;
    auto& body = o.addComponent<Rigidbody>();
    body.mass = mass;
    return body;
}

// Throws a grenade in a fresh world and samples its position once per simulated 1/60 s.
std::vector<glm::vec3> throwGrenade(float frameSeconds, int samples) {
    // Becomes the current physics world in place of the fixture's until the function returns. It
    // is declared before the World so that it outlives the colliders in it.
    PhysicsWorld physics;
    World world;
    installPhysics(world);
    world.createObject("Floor").addComponent<BoxCollider>().size = {100, 1, 100};
    world.find("Floor")->setPosition({0, -0.5f, 0});
    GameObject& g = world.createObject("Grenade");
    g.setPosition({0, 1.5f, 0});
    Rigidbody& body = ball(g, 0.05f);
    body.restitution = 0.4f;
    body.setVelocity({1, 4, 6});
    std::vector<glm::vec3> out;
    // Rounds instead of truncating, since a quotient just under 2 would otherwise become 1.
    const int stepsPerFrame = static_cast<int>(std::lround(frameSeconds / kFrame));
    // Longer frames give fewer samples over the same simulated time: 240 at one step per frame,
    // 120 at two.
    for (int i = 0; i < samples / stepsPerFrame; ++i) {
        world.frame(frameSeconds);
        out.push_back(g.position());
    }
    return out;
}

TEST_F(Bodies, AGrenadeFliesAnArcBouncesAndComesToRest) {
    floor();
    GameObject& g = object("Grenade", {0, 1.5f, 0});
    Rigidbody& body = ball(g, 0.05f);
    body.restitution = 0.4f;
    body.setVelocity({0, 4, 6}); // right after creation, before any step

    float apex = 0.0f;
    float landingZ = -1.0f; // where it first bounced
    float bounceSpeed = 0.0f;
    float fallSpeed = 0.0f;
    int restFrame = -1;
    for (int frame = 1; frame <= 60 * 15 && restFrame < 0; ++frame) {
        // Read before the frame, as a bounce shows up as a downward speed before it and an upward
        // one after it. This is also the last fall speed to compare the rebound with.
        const float before = body.velocity().y;
        frames();
        apex = std::max(apex, g.position().y);
        if (landingZ < 0.0f && before < 0.0f && body.velocity().y > 0.0f) {
            landingZ = g.position().z;
            fallSpeed = -before;
            bounceSpeed = body.velocity().y;
        }
        // Rest is looked for only after the first bounce, and setting restFrame ends the loop.
        if (landingZ >= 0.0f && glm::length(body.velocity()) < 0.01f) restFrame = frame;
    }
    // Ballistic: apex 1.5 + 4^2 / (2 g), landing after 1.087 s at 6.52 along z.
    EXPECT_NEAR(apex, 2.3155f, 0.05f);
    ASSERT_GT(landingZ, 0.0f) << "never bounced";
    EXPECT_NEAR(landingZ, 6.52f, 0.15f);
    EXPECT_NEAR(bounceSpeed / fallSpeed, 0.4f, 0.05f) << "bounces back with its restitution";
    ASSERT_GT(restFrame, 0) << "still moving after 15 s";
    const glm::vec3 rest = g.position();
    EXPECT_NEAR(rest.y, 0.05f, 0.01f) << "resting on the floor";
    frames(120);
    EXPECT_LT(glm::distance(g.position(), rest), 0.01f);
    EXPECT_NEAR(rest.x, 0.0f, 0.05f) << "no sideways drift";
    EXPECT_LT(restFrame, 60 * 8) << "rests within 8 s";
}

TEST_F(Bodies, TheSameThrowGivesTheSamePathAtAnyFrameRate) {
    const auto first = throwGrenade(kFrame, 240);
    const auto again = throwGrenade(kFrame, 240);
    const auto coarse = throwGrenade(2 * kFrame, 240); // two fixed steps per frame
    ASSERT_EQ(first.size(), 240u);
    ASSERT_EQ(coarse.size(), 120u);
    EXPECT_EQ(first, again);
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        // Coarse sample i is taken after 2 * (i + 1) steps, which is fine sample 2 * i + 1: the
        // first pairs with index 1 and the last with 239. The comparison is exact, so frame length
        // must not alter the arithmetic of a step.
        ASSERT_EQ(coarse[i], first[2 * i + 1]) << "frame " << i;
    }
}

TEST_F(Bodies, RestitutionDecidesTheBounce) {
    floor();
    for (const float restitution : {0.0f, 0.8f}) {
        GameObject& g = object("Ball", {0, 2.0f, 0});
        Rigidbody& body = ball(g, 0.1f);
        body.restitution = restitution;
        // These 0.75 s end after the first impact, so the peak measured next belongs to the
        // rebound and not to the drop.
        frames(45); // falls 1.9 in about 0.62 s
        float rebound = 0.0f;
        for (int i = 0; i < 60; ++i) {
            frames();
            rebound = std::max(rebound, g.position().y);
        }
        if (restitution == 0.0f) {
            EXPECT_LT(rebound, 0.12f) << "a dead ball stays down";
        } else {
            // Without losses the centre would rise to 0.1 + 0.64 * 1.9, about 1.3, because height
            // goes with the square of the speed.
            EXPECT_GT(rebound, 0.9f) << "0.8 rebounds to more than half the drop";
        }
        // Removed before the next round, which drops its ball at the same spot.
        world.destroy(g);
        frames();
    }
}

TEST_F(Bodies, AFastBodyDoesNotPassThroughAThinWall) {
    box("Wall", {0, 1, 10}, {4, 4, 0.1f});
    GameObject& g = object("Grenade", {0, 1, 0});
    Rigidbody& body = ball(g, 0.05f);
    body.useGravity = false;
    // Stepping from z = 0, the centre would go from 9.33 to 10.67, clean over a wall 0.1 thick, so
    // testing positions at the end of each step would miss it.
    body.setVelocity({0, 0, 80}); // 1.33 units per step
    frames(30);
    EXPECT_LT(g.position().z, 9.95f);
}

TEST_F(Bodies, ImpulseForceDragAndGravitySwitch) {
    GameObject& g = object("Probe", {0, 10, 0});
    Rigidbody& body = ball(g, 0.1f, 2.0f);
    body.useGravity = false;
    body.AddImpulse({0, 0, 4});
    EXPECT_NEAR(body.velocity().z, 2.0f, 1e-5f) << "impulse / mass, at once";
    frames(60);
    EXPECT_NEAR(g.position().z, 2.0f, 1e-3f) << "no gravity, no drag: straight on";
    EXPECT_NEAR(g.position().y, 10.0f, 1e-5f);

    body.AddForce({0, 0, 120}); // 60 N/kg for one 1/60 s step: +1 m/s
    frames();
    EXPECT_NEAR(body.velocity().z, 3.0f, 1e-3f);
    frames();
    EXPECT_NEAR(body.velocity().z, 3.0f, 1e-3f) << "a force lasts one step";

    body.drag = 1.0f;
    frames(60);
    // One second at a drag of 1 leaves about 1.10 of the speed of 3. The tolerance leaves room for
    // decay applied step by step, which gives about 1.09.
    EXPECT_NEAR(body.velocity().z, 3.0f * std::exp(-1.0f), 0.03f);
}

TEST_F(Bodies, MovingTheObjectByHandTeleportsTheBody) {
    GameObject& g = object("Grenade", {0, 5, 0});
    Rigidbody& body = ball(g, 0.05f);
    body.useGravity = false;
    body.setVelocity({0, 0, 3});
    frames(10);
    // This also puts z back from 0.5 to 0, so the next ten frames bring it to 0.5 again and not to
    // 1.0.
    g.setPosition({20, 5, 0});
    frames(10);
    EXPECT_NEAR(g.position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(g.position().z, 0.5f, 1e-3f) << "the velocity is kept";
}

TEST_F(Bodies, KinematicBodiesFollowTheirObjectAndCarryOthers) {
    GameObject& lift = object("Lift", {0, 0, 0});
    // The lift's top is at 0.25, so a ball of radius 0.2 settles with its centre at 0.45.
    lift.addComponent<BoxCollider>().size = {4, 0.5f, 4};
    Rigidbody& platform = lift.addComponent<Rigidbody>();
    platform.isKinematic = true;
    GameObject& crate = object("Crate", {0, 1, 0});
    ball(crate, 0.2f, 1.0f);

    frames(90);
    EXPECT_NEAR(lift.position().y, 0.0f, 1e-6f) << "gravity leaves a kinematic body alone";
    EXPECT_NEAR(crate.position().y, 0.45f, 0.02f) << "the ball rests on the lift";

    for (int i = 0; i < 60; ++i) {
        // Sixty such moves raise the lift by 1, which would bring the ball to about 1.45; the
        // check below leaves some slack.
        lift.setPosition({0, lift.position().y + 1.0f / 60.0f, 0});
        frames();
    }
    EXPECT_GT(crate.position().y, 1.3f) << "raised with the lift";
}

TEST_F(Bodies, BodiesStandStillWhileTheTimeScaleIsZero) {
    GameObject& g = object("Grenade", {0, 5, 0});
    Rigidbody& body = ball(g, 0.05f);
    body.setVelocity({0, 0, 3});
    world.setTimeScale(0.0f);
    frames(30);
    EXPECT_EQ(g.position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(body.velocity(), glm::vec3(0, 0, 3));
    world.setTimeScale(1.0f);
    frames(30);
    // Just the 30 frames after the time scale is restored count: 3 * 0.5 s = 1.5, with no catching
    // up for the paused ones.
    EXPECT_NEAR(g.position().z, 1.5f, 1e-3f);
}

} // namespace
} // namespace rl::test
