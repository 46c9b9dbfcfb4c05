// The kit's controls take a pad or the on-screen touch controls as well as
// the keyboard and mouse.
#include <algorithm>

#include "KitFixture.h"
#include "platform/input/BindingsFile.h"
#include "platform/kits/shooter/KitControls.h"

namespace rl::test {
namespace {

// Presses keys, pad buttons and touch inputs by name and checks what the weapons and the player's
// body do, then compares the shipped bindings file with the built-in map. In the level tests an
// input is set, frames run so the kit can read it, and the input is cleared again, because a key
// or axis keeps its value until it is changed. The ShippedControls tests work on the maps alone
// and need no level.
class Controls : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        loadLevel();
    }
    void holdFor(const std::string& input, int frames) {
        world.input().pressKey(input);
        this->frames(frames);
        world.input().releaseKey(input);
        // The release gets a frame of its own, so the next press of the same input counts as a new
        // one.
        this->frames(1);
    }
};

TEST_F(Controls, EveryFireAndAimInputWorksTheWeapon) {
    for (const char* fire : {"mouse0", "pad_rt", "touch:fire"}) {
        Weapon& rifle = arm(slot::ServiceRifle, 300);
        // Refilled for each input, so the shots of the one before don't count.
        rifle.bulletsLeft = 30;
        holdFor(fire, 20);
        EXPECT_GT(30 - rifle.bulletsLeft, 1) << fire << " fires the automatic while held";
    }
    Weapon& marksman = arm(slot::Marksman, 10);
    for (const char* aim : {"mouse1", "mouse2", "pad_lt", "touch:aim"}) {
        world.input().pressKey(aim);
        // One frame is enough both to raise the scope and to lower it: aiming lasts as long as the
        // button is held and is not a toggle.
        frames(1);
        EXPECT_TRUE(marksman.scoped()) << aim;
        world.input().releaseKey(aim);
        frames(1);
        EXPECT_FALSE(marksman.scoped()) << aim;
    }
}

ActionMap shippedControls() {
    return readBindings(std::string(RIDGELINE_CONTENT_DIR) + "/settings/controls.json", defaultKitControls());
}

TEST(ShippedControls, TheBindingsFileReadsAndKeepsEveryActionTheKitReads) {
    const ActionMap defaults = defaultKitControls();
    const ActionMap shipped = shippedControls();
    // Every built-in action, so one added to the kit later is compared too.
    for (const std::string& action : defaults.actionNames()) {
        auto got = shipped.inputsOf(action);
        auto want = defaults.inputsOf(action);
        // The order of an action's inputs carries no meaning, so both lists are sorted before they
        // are compared.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want)
            << action << ": the file and the built-in bindings a wrong file falls back to agree";
    }
    // Axes are not among the action names, so they are listed by hand and checked for presence
    // only.
    for (const char* axis : {"moveX", "moveY", "lookX", "lookY"}) EXPECT_TRUE(shipped.hasAxis(axis)) << axis;
}

TEST(ShippedControls, NoInputWorksTwoActionsAtOnce) {
    for (const auto& [name, map] : {std::pair{"built-in", defaultKitControls()}, std::pair{"shipped", shippedControls()}}) {
        // Each clash is added as its own failure and the loop goes on, so one run lists them all.
        for (const BindingClash& clash : bindingClashes(map, kitExclusiveActions()))
            ADD_FAILURE() << name << " bindings: " << describe(clash);
    }
}

TEST_F(Controls, APadPlaysWithoutTheMouse) {
    set().firstWeapon = slot::ServiceRifle;
    arm(slot::ServiceRifle, 30);
    // A second owned gun to switch to. The presses below build on one another: rifle, pistol,
    // rifle, pistol, rifle.
    weapon(slot::ServicePistol).haveWeapon = true;
    holdFor("pad_right", 1);
    EXPECT_EQ(set().currentWeapon, slot::ServicePistol);
    holdFor("pad_y", 1);
    EXPECT_EQ(set().currentWeapon, slot::ServiceRifle) << "next owned weapon";
    holdFor("pad_lb", 1);
    EXPECT_EQ(set().currentWeapon, slot::ServicePistol);
    holdFor("pad_left", 1);
    EXPECT_EQ(set().currentWeapon, slot::ServiceRifle);
}

TEST_F(Controls, APadStepsTheScopeWithoutSwitchingWeapons) {
    set().firstWeapon = slot::ServiceRifle;
    // The rifle is owned as well, so a zoom button that also switched weapons would have somewhere
    // to go.
    arm(slot::ServiceRifle, 30);
    const Weapon& sniper = arm(slot::SniperRifle, 10);
    // Held to the end of the test, since both zoom steps are taken through the scope.
    world.input().pressKey("pad_lt");
    frames(1);
    ASSERT_TRUE(sniper.scoped());
    holdFor("pad_up", 1);
    EXPECT_EQ(sniper.zoomStep(), 1);
    holdFor("pad_rs", 1);
    EXPECT_EQ(sniper.zoomStep(), 0) << "the right stick's click zooms out";
    EXPECT_EQ(set().currentWeapon, slot::SniperRifle) << "zooming out picks no weapon";
    world.input().releaseKey("pad_lt");
    frames(1);
}

TEST_F(Controls, APadStickOrATouchStickWalks) {
    const glm::vec3 start = body().position();
    world.input().setAxis("pad_leftx", 1.0f); // full right
    seconds(1.0f);
    // Centred before the next leg, or he would go on walking to the right during the forward walk.
    world.input().setAxis("pad_leftx", 0.0f);
    // One second at full deflection covers walkSpeed metres; the 0.2 m allows for starting up.
    EXPECT_NEAR(body().position().x - start.x, player().walkSpeed, 0.2f);
    world.input().setAxis("touch:moveY", 1.0f); // forward
    const float z = body().position().z;
    seconds(1.0f);
    world.input().setAxis("touch:moveY", 0.0f);
    EXPECT_NEAR(body().position().z - z, player().walkSpeed, 0.2f);
    world.input().setAxis("pad_leftx", 0.1f); // inside the dead zone
    const glm::vec3 still = body().position();
    seconds(0.5f);
    EXPECT_NEAR(glm::distance(body().position(), still), 0.0f, 1e-3f);
}

TEST_F(Controls, HeldCrouchLowersTheViewSlowsTheWalkAndShowsLessOfHim) {
    // Measured from the feet, so the height of the ground he stands on drops out.
    const auto eyeHeight = [&] { return player().presenceEye().y - player().presenceFeet().y; };
    const float standingEye = eyeHeight();
    EXPECT_FLOAT_EQ(player().presenceVisibility(), 1.0f);
    world.input().pressKey("c");
    // The view sinks over crouchSeconds; the extra 0.1 s makes sure it has settled before it is
    // measured.
    seconds(player().crouchSeconds + 0.1f);
    EXPECT_NEAR(eyeHeight(), standingEye - player().crouchDrop, 1e-3f);
    EXPECT_FLOAT_EQ(player().presenceVisibility(), player().crouchVisibility);
    const glm::vec3 start = body().position();
    world.input().setAxis("pad_leftx", 1.0f);
    seconds(1.0f);
    world.input().setAxis("pad_leftx", 0.0f);
    // Same walk as when standing, with the distance scaled by the crouch factor.
    EXPECT_NEAR(body().position().x - start.x, player().walkSpeed * player().crouchSpeedFactor, 0.2f);
    world.input().releaseKey("c");
    seconds(player().crouchSeconds + 0.1f);
    EXPECT_NEAR(eyeHeight(), standingEye, 1e-3f) << "up again, to the same height";
    EXPECT_FLOAT_EQ(player().presenceVisibility(), 1.0f);
}

} // namespace
} // namespace rl::test
