/*
 * Drives a character capsule through small scenes of boxes and checks where it ends up. Each test
 * builds its floor and obstacles, places a walker by its feet, and moves it with walk(), which
 * repeats Move once per frame with its own gravity; a few tests call Move directly. The falling
 * speed lives in the fixture and carries over from one walk() to the next, so tests that run
 * several cases reset it. Limits on position come from an obstacle's face less the capsule radius
 * of 0.3, with a little slack.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace rl::test {
namespace {

// A walker with its pivot at the feet, the way the player and enemies stand.
class Walker : public PhysicsTest {
protected:
    // The capsule is 1.8 high and centred 0.9 above the pivot, so its bottom is level with the
    // object's position. The tests can therefore compare position().y directly with the ground
    // height.
    CharacterMotor& walker(const glm::vec3& feet) {
        GameObject& o = object("Player", feet);
        auto& m = o.addComponent<CharacterMotor>();
        m.radius = 0.3f;
        m.height = 1.8f;
        m.center = {0, 0.9f, 0};
        m.stepOffset = 0.3f;
        m.slopeLimit = 45.0f;
        return m;
    }
    // Walks at `velocity` (horizontal) for `seconds`, with gravity, the usual game loop.
    void walk(CharacterMotor& m, const glm::vec3& velocity, float seconds, float frame = kFrame) {
        // Rounding keeps a quotient such as 0.9999 from losing a frame in the cast to int.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) {
            // On the ground a steady -1 presses the capsule down, so each Move touches the floor
            // and isGrounded() stays true. In the air the speed builds up from its last value.
            fall = m.isGrounded() ? -1.0f : fall - 9.81f * frame;
            m.Move((velocity + glm::vec3(0, fall, 0)) * frame);
        }
    }
    // A ramp rising along +x at `degrees`, its foot at x = 1.
    void ramp(float degrees) {
        const float len = 8.0f;
        const float rad = glm::radians(degrees);
        // The box is placed by its centre, half its length up the slope from the foot. At 30
        // degrees that is x = 1 + 0.866 * 4 = 4.46 and y = 0.5 * 4 = 2.
        auto& r = box("Ramp", {1 + std::cos(rad) * len / 2, std::sin(rad) * len / 2, 0}, {len, 0.1f, 4});
        r.gameObject().transform().localRotation = quatFromEulerDegrees({0, 0, degrees});
        // Lowered by half the thickness so the top face starts at the floor.
        r.gameObject().setPosition(r.gameObject().position() - r.gameObject().up() * 0.05f);
    }
    // Vertical speed in units per second, kept between walk() calls so that a fall can continue
    // from one to the next.
    float fall = 0.0f;
};

TEST_F(Walker, StandsOnTheGround) {
    floor();
    auto& m = walker({0, 0.5f, 0});
    walk(m, {}, 1.0f);
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(m.gameObject().position().y, 0.0f, 0.03f);
    EXPECT_TRUE(m.collisionFlags() & CharacterMotor::kCollidedBelow);
}

TEST_F(Walker, SlidesAlongAWallItWalksInto) {
    floor();
    box("Wall", {0, 1.5f, 2}, {40, 3, 0.2f}); // face at z = 1.9
    auto& m = walker({0, 0, 0});
    walk(m, glm::vec3(1, 0, 1) * 3.0f, 2.0f); // 6 along x and 6 along z, diagonal into the wall
    const glm::vec3 p = m.gameObject().position();
    EXPECT_LT(p.z, 1.9f - 0.3f + 1e-3f) << "never inside the wall";
    EXPECT_GT(p.z, 1.5f) << "pressed up against it";
    // Free of the wall it would have gone 6 along x, so 5.5 leaves little room for loss while
    // sliding.
    EXPECT_GT(p.x, 5.5f) << "kept the motion along the wall";
    EXPECT_TRUE(m.isGrounded());
    EXPECT_TRUE(m.collisionFlags() & CharacterMotor::kCollidedSides);
}

TEST_F(Walker, ClimbsAStepNoHigherThanItsStepOffset) {
    struct Case {
        float step;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.step);
        auto& f = floor();
        // Centred at half its height, so the step rests on the floor and its top is at c.step.
        auto& step = box("Step", {3, c.step / 2, 0}, {2, c.step, 4}); // from x = 2 to 4
        auto& m = walker({0, 0, 0});
        fall = 0.0f;
        // 3 units along x would end in the middle of the step. If blocked, the walker's centre
        // stays at 2 - 0.3 = 1.7 or less.
        walk(m, {2, 0, 0}, 1.5f);
        const glm::vec3 p = m.gameObject().position();
        if (c.climbs) {
            EXPECT_NEAR(p.y, c.step, 0.03f) << "stands on the step";
            EXPECT_GT(p.x, 2.5f);
        } else {
            EXPECT_NEAR(p.y, 0.0f, 0.03f);
            EXPECT_LT(p.x, 2.0f - 0.3f + 1e-3f) << "stopped at its face";
        }
        EXPECT_TRUE(m.isGrounded());
        // The cases share one world, so this case's objects are removed and a frame is run before
        // the next case builds its own in the same place.
        world.destroy(m.gameObject());
        world.destroy(step.gameObject());
        world.destroy(f.gameObject());
        frames();
    }
}

TEST_F(Walker, WalksUpGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        float speed;
        float frame;
        bool climbs;
    };
    // Sprinting at a low frame rate makes long moves, the hard case for a steep slope.
    for (const Case c : {Case{20, 2, kFrame, true}, Case{35, 2, kFrame, true}, Case{30, 10, 2 * kFrame, true},
                         Case{60, 2, kFrame, false}, Case{46, 10, 2 * kFrame, false},
                         Case{60, 10, 2 * kFrame, false}}) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " degrees at " << c.speed);
        auto& f = floor();
        ramp(c.degrees);
        auto& m = walker({0, 0, 0});
        fall = 0.0f;
        // To the foot at x = 1 and 4 further, or pressing against a steep one for 3 s.
        walk(m, {c.speed, 0, 0}, c.climbs ? 5.0f / c.speed : 3.0f, c.frame);
        const float height = m.gameObject().position().y;
        if (c.climbs) {
            // Four units past the foot at 20 degrees is a rise of 1.46. Asking for 80 percent,
            // about 1.16, allows for some speed lost on the climb.
            EXPECT_GT(height, 0.8f * 4.0f * std::tan(glm::radians(c.degrees)));
            EXPECT_TRUE(m.isGrounded());
        } else {
            EXPECT_LT(height, 0.1f) << "stays at the foot";
        }
        world.destroy(m.gameObject());
        world.destroy(*world.find("Ramp"));
        world.destroy(f.gameObject());
        frames();
    }
}

TEST_F(Walker, KeepsToTheGroundWalkingDownASlope) {
    floor();
    ramp(30.0f);
    auto& m = walker({3.0f, 2.0f * std::tan(glm::radians(30.0f)) + 0.05f, 0}); // 2 along x up the ramp
    // The walker starts slightly above the ramp and has to settle first, or the opening drop would
    // count as airborne.
    walk(m, {}, 0.3f);
    ASSERT_TRUE(m.isGrounded());
    int airborne = 0;
    for (int i = 0; i < 20; ++i) {
        // One frame per call, so the grounded state is checked after every single move and a brief
        // hop cannot go unseen.
        walk(m, {-5, 0, 0}, kFrame);
        airborne += m.isGrounded() ? 0 : 1;
    }
    EXPECT_EQ(airborne, 0) << "running down, it never leaves the slope";
    EXPECT_LT(m.gameObject().position().x, 1.5f);
}

TEST_F(Walker, StaysOutOfACornerItIsPushedInto) {
    floor();
    box("WallZ", {0, 1.5f, 2}, {8, 3, 0.2f});  // face at z = 1.9
    box("WallX", {2, 1.5f, 0}, {0.2f, 3, 8});  // face at x = 1.9
    auto& m = walker({0, 0, 0});
    // Unblocked it would reach x = 6 and z = 3.6, past both walls, so both must stop it at once.
    walk(m, glm::vec3(1, 0, 0.6f) * 4.0f, 1.5f);
    const glm::vec3 p = m.gameObject().position();
    // Face 1.9 less the radius 0.3 and a gap of 0.02 gives 1.58.
    EXPECT_NEAR(p.x, 1.9f - 0.3f - 0.02f, 0.02f);
    EXPECT_NEAR(p.z, 1.9f - 0.3f - 0.02f, 0.02f);
    EXPECT_TRUE(m.isGrounded());
}

TEST_F(Walker, AFastMoveStopsAtTheWall) {
    floor();
    box("Wall", {0, 1.5f, 5}, {10, 3, 0.1f}); // face at z = 4.95
    auto& m = walker({0, 0, 0});
    walk(m, {}, 0.2f);
    // One move of 100 against a wall 0.1 thick: checking only the end position would miss the
    // wall, so the path has to be tested. The centre should stop near 4.95 - 0.3 = 4.65.
    m.Move({0, 0, 100});
    const glm::vec3 p = m.gameObject().position();
    EXPECT_LT(p.z, 4.95f - 0.3f + 1e-3f);
    EXPECT_GT(p.z, 4.95f - 0.3f - 0.05f);
}

TEST_F(Walker, FallsOffALedgeAndLands) {
    box("Ledge", {0, 1.5f, 0}, {2, 3, 2}); // top at 3, edge at x = 1
    floor();
    auto& m = walker({0, 3, 0});
    walk(m, {}, 0.2f);
    ASSERT_TRUE(m.isGrounded());
    // 1.5 units along x puts the centre beyond the edge at x = 1, with too little time left to
    // fall 3 units.
    walk(m, {3, 0, 0}, 0.5f);
    EXPECT_FALSE(m.isGrounded()) << "in the air past the edge";
    walk(m, {}, 1.5f);
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(m.gameObject().position().y, 0.0f, 0.03f);
}

TEST_F(Walker, ItsOwnHitBoxesDoNotBlockItButOthersDo) {
    floor();
    auto& m = walker({0, 0, 0});
    // Body-part boxes inside its own capsule, as an enemy carries them.
    box("Spine", {0, 1.2f, 0.1f}, {0.5f, 0.8f, 0.5f}, 13, &m.gameObject());
    // Its near face is at z = 2.5, so the walker's centre is held at 2.2 or less.
    box("Other", {0, 1, 3}, {1, 2, 1}, 13);
    walk(m, {}, 0.5f);
    EXPECT_LT(glm::length(m.gameObject().position()), 0.03f) << "not pushed out of its own parts";
    walk(m, {0, 0, 2}, 2.0f);
    const glm::vec3 p = m.gameObject().position();
    EXPECT_LT(p.z, 2.5f - 0.3f + 1e-3f) << "another's hit box blocks";
    EXPECT_GT(p.z, 2.0f);

    // Clearing the bit of layer 13 leaves the other layers, the floor's among them, still
    // blocking.
    m.collisionMask = static_cast<int>(~layerBit(13));
    walk(m, {0, 0, 2}, 1.0f);
    EXPECT_GT(m.gameObject().position().z, 3.5f) << "the mask lets it through";
}

TEST_F(Walker, IsItselfACollider) {
    floor();
    auto& m = walker({0, 0, 5});
    const auto hit = cast({0, 1, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &m);
    walk(m, {2, 0, 0}, 1.0f);
    // No frame runs between the walk and this ray, so the collider must follow the object within
    // Move itself.
    EXPECT_FALSE(cast({0, 1, 0}, {0, 0, 1})) << "moves with its Move, at once";
    EXPECT_EQ(physics.overlapSphere(m.gameObject().position() + glm::vec3(0, 1, 0), 0.5f).front(), &m);
}

TEST_F(Walker, StartingInsideABoxItIsPushedOut) {
    floor();
    box("Crate", {0.5f, 0.5f, 0}, {1, 1, 1}); // overlaps the capsule by 0.3
    auto& m = walker({0, 0, 0});
    // The tiny downward move is only there to make the motor resolve the overlap. The crate starts
    // at x = 0, so the shortest way out is 0.3 towards -x.
    m.Move({0, -0.01f, 0});
    EXPECT_LT(m.gameObject().position().x, -0.29f);
}

} // namespace
} // namespace rl::test
