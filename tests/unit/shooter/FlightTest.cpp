// Rifle rounds that fly: drop over 300 m without and with the scope's
// holdover, the wind's drift, a death reported on arrival with the distance
// flown; and the bullet camera that follows the last kill's round.
#include <glm/geometric.hpp>

#include "KitFixture.h"
#include "platform/kits/shooter/Ballistics.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/kits/shooter/view/BulletCamera.h"
#include "platform/kits/shooter/view/PlayerView.h"

namespace rl::test {
namespace {

// Fires rounds from the player's eye in a loaded level and checks where and when they land, then
// how the bullet camera follows the last kill. Expected values come from the ballistics functions,
// fed with the rifle's own muzzle velocity. A test readies the rifle, aims, pulls the trigger for
// one frame and lets game time pass until the round is down. BulletCam adds two sentries and
// shoots the first in SetUp, so the next kill is the last one and the second death report.
class Flights : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        loadLevel();
    }
    BulletFlights& flights() const { return *set().gameObject().getComponent<BulletFlights>(); }
    BulletCamera& replay() const { return *set().gameObject().getComponent<BulletCamera>(); }
    // The sniper rifle through its scope, with no drift and no spread: only the flight moves the round.
    Weapon& steadyRifle() {
        Weapon& rifle = arm(slot::SniperRifle, 20);
        rifle.aimedSpread = 0.0f;
        rifle.profile.sway = 0.0f;
        rifle.fireInterval = 0.1f; // a test need not wait for the bolt
        // The aim button is not released here: the rifle stays scoped for the rest of the test,
        // and the view can return to the scope after a replay.
        world.input().pressKey("mouse1");
        seconds(0.5f);
        EXPECT_TRUE(rifle.scoped());
        return rifle;
    }
    // One pull along `direction` from the eye; then the round's time to land.
    void fireAlong(const glm::vec3& direction) {
        // LookAt takes a point, so the direction is turned into a spot 100 m out from the eye.
        look().LookAt(set().aimOrigin() + direction * 100.0f);
        world.input().pressKey("mouse0");
        frames(1);
        world.input().releaseKey("mouse0");
        // Must be longer than the flight, or impact() would still show an older hit; 300 m in 0.6
        // s takes at least 500 m/s.
        seconds(0.6f);
    }
    // The dust effect is moved to where a round strikes, so this gives the latest hit only and
    // must be read before the next shot.
    glm::vec3 impact() const { return set().dustEffect->position(); }
};

TEST_F(Flights, AShotAt300MetresLandsLowByTheDropAndOnTargetWithTheHoldover) {
    const Weapon& rifle = steadyRifle();
    // The plate spans 12 m each way, from y = -4 to 8, so a round that drops or drifts still
    // strikes it.
    block("Plate", {0, 2, 300}, {12, 12, 0.2f});
    const glm::vec3 eye = set().aimOrigin();
    // The flight ends at the front face, half the 0.2 m thickness before the plate's centre, and
    // starts at the eye, not at z = 0.
    const float face = 300.0f - 0.1f - eye.z;
    const float drop = ballistics::dropAt(face, rifle.profile.muzzleVelocity);
    ASSERT_GT(drop, 0.5f) << "a drop a marksman must hold over for";

    fireAlong({0, 0, 1}); // dead level at the plate
    EXPECT_NEAR(impact().y, eye.y - drop, 0.02f) << "the round fell " << eye.y - impact().y << " m";
    EXPECT_NEAR(impact().x, 0.0f, 0.01f) << "calm: no drift";

    // Held over by the scope's mark for 300 m.
    const float up = glm::radians(ballistics::holdoverDegrees(face, rifle.profile.muzzleVelocity));
    // The forward direction tilted up by the holdover angle: sine for the height, cosine for the
    // way ahead, still of length one.
    fireAlong({0, std::sin(up), std::cos(up)});
    EXPECT_NEAR(impact().y, eye.y, 0.03f) << "on the point of aim";
}

TEST_F(Flights, TheMissionsWindDriftsTheRoundDownwind) {
    const Weapon& rifle = steadyRifle();
    block("Plate", {0, 2, 300}, {12, 12, 0.2f});
    flights().windSpeed = 6.0f;
    flights().windDirection = 90.0f; // toward +x: across the shot, left to right
    EXPECT_EQ(out("wind"), "6 90");
    const glm::vec3 eye = set().aimOrigin();
    const float face = 300.0f - 0.1f - eye.z;
    fireAlong({0, 0, 1});
    const float drift = ballistics::driftAt(face, rifle.profile.muzzleVelocity, 6.0f);
    // Makes sure the wind moves the round by at least ten times the 0.02 m tolerance, so a round
    // that ignored it would fail.
    ASSERT_GT(drift, 0.2f);
    EXPECT_NEAR(impact().x, drift, 0.02f) << "to the right";

    // Aimed into the wind by the expert's rule, it lands where it was meant to.
    const glm::vec3 target(0, eye.y, 300.0f - 0.1f);
    // The aim is worked out with the same wind the round will fly through, so drift and drop
    // cancel at the plate's face.
    fireAlong(ballistics::aimToHit(eye, target, rifle.profile.muzzleVelocity, flights().wind()));
    EXPECT_LT(glm::distance(impact(), target), 0.03f);
}

TEST_F(Flights, AKillIsReportedWhenTheRoundArrivesWithTheDistanceItFlew) {
    // The only enemy is also the last one, so his death would otherwise bring up the replay.
    replay().playOnLastKill = false;
    const Weapon& rifle = steadyRifle();
    ShooterNpc& far = dummy("Far", {0, 0, 300});
    // Lets the dummy's colliders join the world before the shot.
    frames(1);
    const glm::vec3 eye = set().aimOrigin();
    look().LookAt(eye + ballistics::aimToHit(eye, far.headPoint(), rifle.profile.muzzleVelocity, {}) * 10.0f);
    world.input().pressKey("mouse0");
    frames(1);
    world.input().releaseKey("mouse0");
    EXPECT_TRUE(far.alive) << "still in flight";
    EXPECT_EQ(flights().inFlight(), 1);
    const float flight = ballistics::travelTime(300, rifle.profile.muzzleVelocity);
    // Looks just before and just after the arrival: still alive 0.05 s ahead of the computed time,
    // dead 0.05 s past it, give or take the frame of the trigger pull.
    seconds(flight - 0.05f);
    EXPECT_TRUE(far.alive);
    seconds(0.1f);
    EXPECT_FALSE(far.alive);
    ASSERT_EQ(level().deaths.size(), 1u);
    EXPECT_EQ(level().deaths[0].hitBody, "Head");
    // The reported distance is compared with the straight line from eye to head; 0.3 m covers the
    // size of the head and the slight curve of the path.
    EXPECT_NEAR(level().deaths[0].distance, glm::distance(eye, far.headPoint()), 0.3f);
    seconds(0.1f);
    EXPECT_EQ(flights().inFlight(), 0);
}

TEST_F(Flights, PistolRoundsStillArriveAtOnce) {
    ShooterNpc& near = dummy("Near", {0, 0, 10}, 20.0f);
    const Weapon& pistol = arm(slot::ServicePistol, 30);
    // Zero muzzle velocity is what makes a round arrive within the frame it is fired in, with
    // nothing left in flight.
    EXPECT_EQ(pistol.profile.muzzleVelocity, 0.0f);
    look().LookAt(near.chestPoint());
    world.input().pressKey("mouse0");
    frames(1);
    world.input().releaseKey("mouse0");
    EXPECT_FALSE(near.alive);
    EXPECT_EQ(flights().inFlight(), 0);
}

class BulletCam : public Flights {
protected:
    // Two sentries at 200 m; the first falls to a round no camera follows.
    void SetUp() override {
        Flights::SetUp();
        rifle = &steadyRifle();
        first = &dummy("First", {-6, 0, 200});
        last = &dummy("Last", {6, 0, 200});
        frames(1);
        shootHead(*first);
        // Long enough for the round to cross 200 m and for the view to show whether a replay
        // began.
        seconds(0.5f);
        ASSERT_FALSE(first->alive);
        EXPECT_EQ(out("view.mode"), "scope") << "no replay for a kill that is not the last";
    }
    void shootHead(ShooterNpc& npc) {
        const glm::vec3 eye = set().aimOrigin();
        look().LookAt(eye + ballistics::aimToHit(eye, npc.headPoint(), rifle->profile.muzzleVelocity, {}) * 10.0f);
        world.input().pressKey("mouse0");
        frames(1);
        world.input().releaseKey("mouse0");
    }
    // Frames until the last death report, counting game time.
    double secondsToReport() {
        const double start = world.time().time;
        // The first sentry's death is already on the list, so the second entry is the one awaited.
        // The cap of 2000 frames ends the loop if the round never lands.
        for (int i = 0; i < 2000 && level().deaths.size() < 2; ++i) frames(1);
        return world.time().time - start;
    }
    Weapon* rifle = nullptr;
    ShooterNpc* first = nullptr;
    ShooterNpc* last = nullptr;
};

TEST_F(BulletCam, TheLastKillsRoundIsFollowedInSlowMotionAndTheViewComesBack) {
    const glm::vec3 eye = set().aimOrigin();
    shootHead(*last);
    frames(1);
    EXPECT_EQ(out("view.mode"), "bulletcam");
    EXPECT_TRUE(replay().playing());
    EXPECT_LT(world.effectScale(), 1.0f) << "slow motion";
    // Slow motion goes through the effect scale alone, so code that sets or reads the time scale
    // is not disturbed.
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f) << "the game's own time scale is left alone";
    EXPECT_GT(glm::distance(camera().gameObject().position(), eye), 1.0f) << "the camera flies with the round";
    EXPECT_TRUE(last->alive) << "the round has not arrived";
    const double flown = secondsToReport();
    EXPECT_FALSE(last->alive);
    // Following the round must not change when it lands: the game clock has to show the plain
    // travel time over 200 m.
    EXPECT_NEAR(flown, ballistics::travelTime(200, rifle->profile.muzzleVelocity), 0.01) << "game time, as unwatched";
    // The replay outlasts the hit: it holds on the scene after the death and then ends by itself,
    // which the loop below waits for.
    EXPECT_TRUE(replay().holding());
    for (int i = 0; i < 600 && replay().playing(); ++i) frames(1);
    EXPECT_FALSE(replay().playing());
    EXPECT_FLOAT_EQ(world.effectScale(), 1.0f);
    // Gives the view time to fall back to the scope request before it is read.
    frames(2);
    EXPECT_EQ(out("view.mode"), "scope") << "back through the scope, the aim button still held";
    EXPECT_LT(glm::distance(camera().gameObject().position(), set().aimOrigin()), 1e-4f);
}

TEST_F(BulletCam, AKeySkipsIt) {
    shootHead(*last);
    frames(1);
    ASSERT_TRUE(replay().playing());
    world.input().pressKey("space");
    frames(1);
    world.input().releaseKey("space");
    EXPECT_FALSE(replay().playing());
    EXPECT_FLOAT_EQ(world.effectScale(), 1.0f);
    frames(1);
    EXPECT_NE(out("view.mode"), "bulletcam");
    // The elapsed time is not needed here; the call only runs frames until the round is down.
    secondsToReport();
    EXPECT_FALSE(last->alive) << "the round flies on and lands as it would have";
}

TEST_F(BulletCam, SwitchedOffItNeverPlays) {
    replay().playOnLastKill = false;
    shootHead(*last);
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // Checked after each frame, so even a single frame of the bullet camera would be caught.
        ASSERT_NE(out("view.mode"), "bulletcam");
    }
    EXPECT_FALSE(last->alive);
    EXPECT_FLOAT_EQ(world.effectScale(), 1.0f);
}

TEST_F(BulletCam, AMissNeverStartsIt) {
    // Five metres above the head, the round passes clear of the sentry.
    look().LookAt(last->headPoint() + glm::vec3(0, 5, 0));
    world.input().pressKey("mouse0");
    frames(2);
    world.input().releaseKey("mouse0");
    EXPECT_FALSE(replay().playing());
}

} // namespace
} // namespace rl::test
