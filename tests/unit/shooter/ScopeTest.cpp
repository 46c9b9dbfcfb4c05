// Aiming as the player sees it, through the console's view queries: iron
// sights and each zoom step of a scope, the wheel's two jobs, the drift and
// the held breath, the range and the marks on the reticle, and what stays off
// the lens.
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "KitFixture.h"
#include "platform/kits/shooter/Ballistics.h"
#include "platform/kits/shooter/view/AimSway.h"
#include "platform/kits/shooter/view/PlayerView.h"
#include "platform/kits/shooter/view/ScopeReticle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace rl::test {
namespace {

// Works the mouse, wheel and keys as a player would and reads the result mostly from console
// queries such as view.fov and aim.sway, with the overlay's own objects checked where layout
// matters. Each test arms a weapon first, then holds the aim button, since the wheel, the breath
// key and the overlay depend on aiming. The helpers wait after each input so that a query sees the
// settled view and not one on its way. The button stays down until it is released, so the state
// carries from step to step within a test.
class Scope : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        loadLevel();
    }
    // Fits only queries that answer with a number: std::stof throws on a word such as the "none"
    // of aim.range.
    float number(const std::string& line) { return std::stof(out(line)); }
    // The largest drift the player sees over `s` seconds.
    float largestSway(float s) {
        float largest = 0.0f;
        for (int i = 0; i < static_cast<int>(s / kStep); ++i) {
            // Reads the drift after each single frame, because it keeps moving and one reading
            // could catch it near zero.
            frames(1);
            largest = std::max(largest, number("aim.sway"));
        }
        return largest;
    }
    void aimHeld(bool on) {
        if (on) world.input().pressKey("mouse1");
        else world.input().releaseKey("mouse1");
        // Half a second lets the sights or scope come fully up or down before the view is read.
        seconds(0.5f);
    }
    void wheel(float steps) {
        world.input().addWheel(steps);
        // One frame takes in the wheel's movement; the wait after it lets the zoom or the weapon
        // switch finish.
        frames(1);
        seconds(0.5f);
    }
    GameObject& overlay() const { return *set().scopeOverlay; }
};

TEST_F(Scope, SightsAndEachZoomStepNarrowTheView) {
    EXPECT_EQ(out("view.mode"), "player");
    EXPECT_EQ(out("view.fov"), "80");
    const Weapon& carbine = arm(slot::Carbine, 30);
    aimHeld(true);
    EXPECT_EQ(out("view.mode"), "sights");
    const float sights = number("view.fov");
    // Magnification is the ratio of the tangents of the half angles, not of the angles themselves.
    // From 80 degrees, a zoom of 1.5 would give a view of about 58 degrees, not 53.
    const float zoom = std::tan(glm::radians(40.0f)) / std::tan(glm::radians(sights * 0.5f));
    EXPECT_NEAR(zoom, carbine.profile.sightsZoom, 1e-3f);
    EXPECT_GE(zoom, 1.3f);
    EXPECT_LE(zoom, 1.6f);
    aimHeld(false);
    EXPECT_EQ(out("view.mode"), "player");
    EXPECT_EQ(out("view.fov"), "80");

    const Weapon& sniper = arm(slot::SniperRifle, 10);
    ASSERT_EQ(sniper.zoomSteps().size(), 3u);
    aimHeld(true);
    EXPECT_EQ(out("view.mode"), "scope");
    EXPECT_EQ(out("view.fov"), "15");
    wheel(1);
    EXPECT_EQ(out("view.fov"), "8");
    wheel(1);
    EXPECT_EQ(out("view.fov"), "4");
    wheel(1);
    EXPECT_EQ(out("view.fov"), "4") << "the last step holds";
    EXPECT_EQ(set().currentWeapon, slot::SniperRifle) << "while aiming the wheel zooms, it does not switch";
    world.input().pressKey("-");
    frames(1);
    world.input().releaseKey("-");
    seconds(0.5f);
    EXPECT_EQ(out("view.fov"), "8") << "the minus key steps out";
    // The turn rate follows the zoom.
    const float expected = MouseLook::kDegreesPerPixel * look().sensitivity * std::tan(glm::radians(4.0f)) /
                           std::tan(glm::radians(40.0f));
    EXPECT_NEAR(look().degreesPerPixel(), expected, 1e-6f);
    aimHeld(false);
    EXPECT_EQ(out("view.fov"), "80");
    aimHeld(true);
    EXPECT_EQ(out("view.fov"), "8") << "the rifle keeps its step";
    aimHeld(false);
    wheel(1);
    EXPECT_NE(set().currentWeapon, slot::SniperRifle) << "not aiming, the wheel switches weapons";
}

TEST_F(Scope, HeldBreathSteadiesTheDriftAndTheRecoveryAfterItIsWorse) {
    arm(slot::SniperRifle, 10);
    aimHeld(true);
    seconds(1.0f);
    // The drift of a standing player with no breath held is the baseline for every later
    // comparison, so it is measured before the breath key is touched.
    const float steady = largestSway(4.0f);
    EXPECT_GT(steady, 0.15f) << "a scope drifts";
    world.input().pressKey("left shift");
    // Leaves out the moment in which the breath takes hold, so the peak that follows is that of a
    // steady hold.
    seconds(0.8f);
    const float held = largestSway(2.0f);
    EXPECT_LT(held, steady * 0.3f);
    const AimSway& sway = *look().gameObject().getComponent<AimSway>();
    EXPECT_EQ(sway.breath().state(), steadiness::Breath::State::Holding);
    const auto* bar = world.find("Scope Overlay")->findDescendant("Fill")->getComponent<ui::Image>();
    EXPECT_LT(bar->fillAmount, 0.5f) << "the breath bar runs down";
    // The key has now been down for 0.8 + 2.0 + 1.5 = 4.3 s, so the hold ends by itself. The key
    // is released only after the recovery has been measured.
    seconds(1.5f); // past four seconds of holding
    EXPECT_EQ(sway.breath().state(), steadiness::Breath::State::Recovering);
    const float recovering = largestSway(2.0f);
    EXPECT_GT(recovering, steady);
    world.input().releaseKey("left shift");

    // Walking with the scope up drifts more than standing.
    seconds(3.0f);
    // Three seconds have passed since the breath key was let go, so the extra drift comes from
    // walking and not from the recovery.
    world.input().pressKey("w");
    seconds(0.5f);
    EXPECT_GT(largestSway(3.0f), steady * 1.5f);
    world.input().releaseKey("w");
}

TEST_F(Scope, RecoilKicksAndComesBackToThePointOfAim) {
    Weapon& sniper = arm(slot::SniperRifle, 10);
    // Without drift, aim.sway shows the recoil alone. The check before the shot confirms it starts
    // from nearly zero.
    sniper.profile.sway = 0.0f;
    aimHeld(true);
    EXPECT_LT(number("aim.sway"), 1e-3f);
    world.input().pressKey("mouse0");
    frames(1);
    world.input().releaseKey("mouse0");
    EXPECT_GT(number("aim.sway"), sniper.recoil * 0.5f);
    seconds(1.5f);
    EXPECT_LT(number("aim.sway"), 0.05f);
}

TEST_F(Scope, TheScopeShowsTheRangeAndPlacesItsMarksByTheHoldover) {
    // The wall is 0.5 deep and centred at 50.25, which puts its near face at exactly z = 50.
    block("Wall", {0, 2, 50.25f}, {20, 6, 0.5f});
    const Weapon& sniper = arm(slot::SniperRifle, 10);
    look().LookAt({0, 1.6f, 50});
    aimHeld(true);
    // The range counts from the eye, so the eye's own z is taken off the 50.
    EXPECT_NEAR(number("aim.range"), 50.0f - set().aimOrigin().z, 0.1f);
    GameObject& scope = overlay();
    EXPECT_EQ(scope.findChild("Range")->getComponent<ui::Text>()->text, "RANGE 50 m");
    look().LookAt({0, 500, 1});
    frames(1);
    EXPECT_EQ(out("aim.range"), "none") << "nothing under the centre: the sky";

    wheel(1); // 8 degrees
    GameObject& mark = *scope.findChild("Mark 300");
    ASSERT_TRUE(mark.activeSelf());
    // A mark's offset is tan(holdover) / tan(half the view) times half the canvas height, here
    // 540. With 8 degrees in view, a holdover of 0.5 degrees would put the mark about 67 units
    // down. The offset is negative because anchoredPosition.y grows upward.
    const float below = std::tan(glm::radians(ballistics::holdoverDegrees(300, sniper.profile.muzzleVelocity))) * 540.0f /
                        std::tan(glm::radians(4.0f));
    EXPECT_NEAR(mark.getComponent<ui::RectTransform>()->anchoredPosition.y, -below, 0.5f);
    EXPECT_LT(scope.findChild("Mark 200")->getComponent<ui::RectTransform>()->anchoredPosition.y, 0.0f);
    EXPECT_GT(scope.findChild("Mark 200")->getComponent<ui::RectTransform>()->anchoredPosition.y, -below)
        << "nearer marks sit nearer the centre";
}

// On every screen shape the masks meet the lens's black square (no strip of
// the world beside it, no flat sides on the round lens), and a mark sits
// where its holdover falls in pixels, whatever the canvas's scaling.
TEST_F(Scope, TheLensAndItsMarksFitEveryScreenShape) {
    const Weapon& sniper = arm(slot::SniperRifle, 10);
    look().LookAt({0, 500, 1});
    aimHeld(true);
    wheel(1); // 8 degrees
    GameObject& scope = overlay();
    UiSystem& ui = UiSystem::forWorld(world);
    const glm::ivec2 screens[] = {{1920, 1080}, {1280, 720}, {844, 390}, {2400, 1080}, {1024, 768}};
    for (const glm::ivec2 screen : screens) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        ui.setScreenSize(screen);
        // The new size needs a frame and a layout pass before the rectangles are read, or they
        // would still describe the previous screen.
        frames(1);
        ui.layout();
        const float centreX = screen.x * 0.5f, centreY = screen.y * 0.5f;
        const Rect lens = scope.findChild("Lens")->getComponent<ui::RectTransform>()->screenRect;
        const float square = std::min(lens.width, lens.height); // the sprite keeps its aspect
        // The round opening is smaller than the square it is drawn in, so each mask's inner edge
        // has a band to fall in. With a square of 1080 on a 1920 wide screen, the left mask must
        // end between 960 - 540 = 420 and 960 - 507.6 = 452.4, give or take half a pixel.
        const float circle = square * 0.47f;
        const Rect left = scope.findChild("Left Mask")->getComponent<ui::RectTransform>()->screenRect;
        const Rect right = scope.findChild("Right Mask")->getComponent<ui::RectTransform>()->screenRect;
        EXPECT_GE(left.x + left.width, centreX - square * 0.5f - 0.5f) << "a gap left of the lens";
        EXPECT_LE(left.x + left.width, centreX - circle + 0.5f) << "the left mask cuts the lens";
        EXPECT_LE(right.x, centreX + square * 0.5f + 0.5f) << "a gap right of the lens";
        EXPECT_GE(right.x, centreX + circle - 0.5f) << "the right mask cuts the lens";

        const Rect mark = scope.findChild("Mark 300")->getComponent<ui::RectTransform>()->screenRect;
        // The same holdover formula in pixels, with half the real screen height as its scale. In
        // screenRect y grows downward, so the offset is positive here.
        const float below = std::tan(glm::radians(ballistics::holdoverDegrees(300, sniper.profile.muzzleVelocity))) /
                            std::tan(glm::radians(4.0f)) * centreY;
        EXPECT_NEAR(mark.y + mark.height * 0.5f - centreY, below, below * 0.02f);
    }
}

TEST_F(Scope, PainStaysOffTheLensAndTheScopeIsDownWhenTheClockStops) {
    arm(slot::SniperRifle, 10);
    aimHeld(true);
    player().ApplyDamage(20);
    frames(1);
    const auto* pain = player().painFade->getComponent<ui::Image>();
    EXPECT_EQ(pain->color.a, 0.0f) << "no red over the lens";
    // The fade goes on while the scope hides it, and it must outlast the half second spent
    // lowering the scope for the tint to be seen again.
    aimHeld(false);
    EXPECT_GT(pain->color.a, 0.0f) << "the tint was only hidden";

    world.input().pressKey("mouse1");
    seconds(0.5f);
    ASSERT_TRUE(overlay().activeSelf());
    // Frames still run at a time scale of 0, but game time stands still, so the scope must come
    // down without waiting for the clock.
    world.setTimeScale(0.0f); // a pause or an end screen
    frames(1);
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_FALSE(set().current()->aiming());
    seconds(0.5f);
    EXPECT_EQ(out("view.mode"), "player");
    world.setTimeScale(1.0f);
    frames(1);
    // The button was never released, so one frame of running time is enough to bring the overlay
    // back.
    EXPECT_TRUE(overlay().activeSelf()) << "the aim button still held: back through the scope";
    world.input().releaseKey("mouse1");
}

// The HUD asks every frame for the view, the sway and the reticle shown; the
// answers keep track of what is active without a walk over the objects.
TEST_F(Scope, TheViewTheSwayAndTheShownReticleAreFoundOnlyWhileActive) {
    arm(slot::SniperRifle, 10);
    EXPECT_EQ(ScopeReticle::shownIn(world), nullptr) << "the scope is down";
    aimHeld(true);
    const ScopeReticle* reticle = ScopeReticle::shownIn(world);
    ASSERT_NE(reticle, nullptr);
    EXPECT_TRUE(reticle->gameObject().isDescendantOf(overlay()) || &reticle->gameObject() == &overlay());
    ASSERT_NE(PlayerView::of(world), nullptr);
    // A full search of the world gives the answer that the quick lookup must agree with.
    EXPECT_EQ(PlayerView::of(world), world.findComponent<PlayerView>());
    EXPECT_EQ(AimSway::of(world), world.findComponent<AimSway>());
    ASSERT_NE(AimSway::of(world), nullptr);

    GameObject* rig = &PlayerView::of(world)->gameObject();
    while (rig->parent()) rig = rig->parent();
    // Switching off the topmost parent takes the view, the sway and the reticle with it. No frame
    // runs before the checks, so the answers must change with the switch itself and not at the
    // next update.
    rig->setActive(false);
    EXPECT_EQ(PlayerView::of(world), nullptr);
    EXPECT_EQ(AimSway::of(world), nullptr);
    EXPECT_EQ(ScopeReticle::shownIn(world), nullptr);
    rig->setActive(true);
    EXPECT_NE(PlayerView::of(world), nullptr) << "back with its object";
    world.input().releaseKey("mouse1");
}

} // namespace
} // namespace rl::test
