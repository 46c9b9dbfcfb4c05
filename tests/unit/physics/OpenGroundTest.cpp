#include <cmath>

#include "PhysicsFixture.h"

namespace rl::test {
namespace {

// On open ground a motor answers its move without sweeping; with anything
// near it sweeps. Two walkers make the same moves on the same floor, one in
// the open, one beside a rail close enough to make it sweep yet never
// touched: they must go the same way, frame by frame.
class OpenGround : public PhysicsTest {
protected:
    CharacterMotor& walker(const glm::vec3& feet) {
        auto& m = object("Walker", feet).addComponent<CharacterMotor>();
        m.radius = 0.3f;
        m.center = {0, 0.9f, 0};
        return m;
    }
};

TEST_F(OpenGround, MovesAsTheSweepsWould) {
    struct Case {
        const char* label;
        float start;        // feet above the floor
        glm::vec3 velocity; // horizontal, and a jump's first speed in y
        bool slab;          // starts on a raised slab it walks off
        bool bystander;     // passes another character standing clear of its path
    };
    const Case cases[] = {
        {"walking", 0.0f, {2.5f, 0, 0}, false, false},
        {"standing", 0.0f, {0, 0, 0}, false, false},
        {"dropping in while walking", 0.8f, {1.5f, 0, 0}, false, false},
        {"jumping", 0.0f, {1.0f, 4.0f, 0}, false, false},
        {"walking off a slab a step high", 0.25f, {2.0f, 0, 0}, true, false},
        {"passing a bystander", 0.0f, {2.5f, 0, 0}, false, true},
    };
    floor();
    float along = -100.0f; // each case on a fresh stretch of the floor
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        along += 30.0f;
        const glm::vec3 open(along, c.start, -40), railed(along, c.start, 40);
        // A rail along x beside the path, 0.08 clear of the capsule.
        box("Rail", railed + glm::vec3(5, 1, 0.3f + 0.08f + 0.05f), {12, 2, 0.1f});
        if (c.slab) {
            for (const glm::vec3& at : {open, railed}) box("Slab", at + glm::vec3(0, -0.25f, 0), {6, 0.5f, 6});
        }
        if (c.bystander) {
            for (const glm::vec3& at : {open, railed}) walker(at + glm::vec3(2, 0, -0.85f));
        }
        CharacterMotor& a = walker(open);
        CharacterMotor& b = walker(railed);
        frames();
        float fallA = c.velocity.y, fallB = c.velocity.y;
        const glm::vec3 flat(c.velocity.x, 0, c.velocity.z);
        for (int i = 0; i < 120; ++i) {
            a.Move((flat + glm::vec3(0, fallA, 0)) * kFrame);
            b.Move((flat + glm::vec3(0, fallB, 0)) * kFrame);
            fallA = a.isGrounded() ? -1.0f : fallA - 9.81f * kFrame;
            fallB = b.isGrounded() ? -1.0f : fallB - 9.81f * kFrame;
            const glm::vec3 pa = a.gameObject().position() - open, pb = b.gameObject().position() - railed;
            ASSERT_NEAR(pa.x, pb.x, 1e-4f) << "frame " << i;
            ASSERT_NEAR(pa.y, pb.y, 2e-3f) << "frame " << i;
            ASSERT_NEAR(pa.z, pb.z, 1e-4f) << "frame " << i;
            ASSERT_EQ(a.isGrounded(), b.isGrounded()) << "frame " << i;
            ASSERT_EQ(a.collisionFlags(), b.collisionFlags()) << "frame " << i;
        }
        EXPECT_TRUE(a.isGrounded());
        EXPECT_NEAR(a.gameObject().position().y, 0.0f, 0.03f) << "on the floor in the end";
    }
}

TEST_F(OpenGround, WallsAndOtherCharactersStillStopIt) {
    floor();
    box("Wall", {3, 1, 0}, {0.2f, 2, 6});
    CharacterMotor& m = walker({0, 0, 0});
    CharacterMotor& other = walker({0, 0, 8});
    frames();
    for (int i = 0; i < 120; ++i) m.Move(glm::vec3(3.0f, -1.0f, 0) * kFrame);
    EXPECT_NEAR(m.gameObject().position().x, 3 - 0.1f - 0.3f - 0.01f, 0.015f) << "stopped at the wall";
    EXPECT_TRUE(m.collisionFlags() & CharacterMotor::kCollidedSides);

    m.gameObject().setPosition({0, 0, 4});
    for (int i = 0; i < 120; ++i) m.Move(glm::vec3(0, -1.0f, 3.0f) * kFrame);
    EXPECT_NEAR(m.gameObject().position().z, 8 - 0.6f - 0.01f, 0.015f) << "stopped at the other character";
    EXPECT_NEAR(other.gameObject().position().z, 8.0f, 1e-4f);
}

} // namespace
} // namespace rl::test
