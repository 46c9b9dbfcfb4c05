// Firing, ammunition counters, reloading, the scope and recoil, and the
// weapon stats the prefab ships with.
#include <cmath>
#include <set>

#include "KitFixture.h"
#include "platform/audio/AudioSource.h"

namespace rl::test {
namespace {

// Plays the weapons through simulated input: a test arms a slot, presses keys or the mouse, lets
// frames or seconds pass and then reads the counters, the camera and the view. Input takes effect
// only as frames run, so each press needs a frame after it before anything is checked. Weapons are
// picked by their fixed slot in the set's order, and the last test pins down what those slots
// hold.
class Weapons : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        loadLevel();
    }
    // Holds the trigger for the given frames, then runs one more with it released, so that the
    // next pull counts as a new one. The parameter hides the fixture's frames(), hence this->.
    void pull(int frames = 1) {
        world.input().pressKey("mouse0");
        this->frames(frames);
        world.input().releaseKey("mouse0");
        this->frames(1);
    }
};

TEST_F(Weapons, ASemiAutomaticFiresOncePerPull) {
    Weapon& pistol = arm(slot::Pistol, 24);
    ASSERT_EQ(pistol.bulletsLeft, 12);
    pull(30); // held half a second
    EXPECT_EQ(pistol.bulletsLeft, 11) << "one round per pull however long it is held";
    EXPECT_EQ(pistol.ammo, 24) << "the reserve is untouched";
    pull();
    EXPECT_EQ(pistol.bulletsLeft, 10);
}

TEST_F(Weapons, AnAutomaticKeepsFiringAtItsInterval) {
    Weapon& rifle = arm(slot::ServiceRifle, 90);
    const int before = rifle.bulletsLeft;
    pull(60); // one second
    const int fired = before - rifle.bulletsLeft;
    // The first round leaves at once, hence the + 1: at an interval of 0.09 s, one second gives 11
    // + 1 = 12. The bounds allow one either way, because shots fall on frames and not exactly on
    // the interval.
    const int expected = static_cast<int>(1.0f / rifle.fireInterval) + 1;
    EXPECT_GE(fired, expected - 1);
    EXPECT_LE(fired, expected + 1);
}

TEST_F(Weapons, AClickShorterThanAFrameStillFiresOnce) {
    for (int position : {slot::ServiceRifle, slot::Pistol}) {
        Weapon& w = arm(position, 30);
        const int before = w.bulletsLeft;
        world.input().pressKey("mouse0");
        world.input().releaseKey("mouse0"); // down and up between two frames
        // Half a second, to show both that the click was not lost and that an automatic doesn't go
        // on firing from it.
        frames(30);
        EXPECT_EQ(w.bulletsLeft, before - 1) << (w.automatic ? "automatic" : "semi-automatic");
    }
}

TEST_F(Weapons, ReloadMovesWhatTheMagazineTakesFromTheReserve) {
    struct Case {
        int left, ammo;
        int wantLeft, wantAmmo;
    };
    // With a magazine of 30: 10 left and 100 in reserve moves 20, giving 30 and 80; a reserve of 5
    // moves only those 5; a full magazine or an empty reserve starts no reload at all.
    for (const Case c : {Case{10, 100, 30, 80}, Case{10, 5, 15, 0}, Case{30, 50, 30, 50}, Case{10, 0, 10, 0}}) {
        SCOPED_TRACE(testing::Message() << c.left << " + " << c.ammo);
        Weapon& rifle = arm(slot::ServiceRifle, c.ammo);
        // Set for each case, since the cases share one rifle and the last one left its own count
        // behind.
        rifle.bulletsLeft = c.left;
        world.input().pressKey("r");
        frames(1);
        world.input().releaseKey("r");
        const bool reloads = c.wantLeft != c.left;
        EXPECT_EQ(rifle.reloading(), reloads);
        // Stops about 0.2 s short of the reload's end; the 0.4 s further down carry it about 0.2 s
        // past.
        seconds(rifle.reloadTime - 0.2f);
        EXPECT_EQ(rifle.bulletsLeft, c.left) << "nothing moves before the reload time";
        if (reloads) {
            EXPECT_FALSE(rifle.Fire()) << "no shots while reloading";
        }
        seconds(0.4f);
        EXPECT_EQ(rifle.bulletsLeft, c.wantLeft);
        EXPECT_EQ(rifle.ammo, c.wantAmmo);
        EXPECT_FALSE(rifle.reloading());
    }
}

TEST_F(Weapons, AnEmptyMagazineReloadsByItselfWhileAmmoLasts) {
    // Seven rounds in reserve are more than one magazine of 5 and less than two, so the reload
    // fills up and leaves 2.
    Weapon& sniper = arm(slot::SniperRifle, 7);
    sniper.bulletsLeft = 1;
    pull();
    EXPECT_EQ(sniper.bulletsLeft, 0);
    EXPECT_TRUE(sniper.reloading());
    seconds(sniper.reloadTime + 0.1f);
    EXPECT_EQ(sniper.bulletsLeft, 5);
    EXPECT_EQ(sniper.ammo, 2);

    // Both counters at zero: the pull has nothing to fire and nothing to load, and must not start
    // a reload that could never deliver.
    sniper.bulletsLeft = 0;
    sniper.ammo = 0;
    pull();
    EXPECT_FALSE(sniper.reloading()) << "nothing to reload from";
    EXPECT_FALSE(sniper.hasRounds());
}

TEST_F(Weapons, SwitchingAwayAbandonsTheReload) {
    Weapon& rifle = arm(slot::ServiceRifle, 60);
    rifle.bulletsLeft = 3;
    rifle.Reload();
    ASSERT_TRUE(rifle.reloading());
    seconds(0.5f);
    // Arming the pistol also selects it, which puts the rifle away half a second into its reload.
    Weapon& pistol = arm(slot::ServicePistol, 30);
    EXPECT_EQ(set().currentWeapon, slot::ServicePistol);
    EXPECT_TRUE(pistol.gameObject().activeSelf());
    EXPECT_FALSE(rifle.gameObject().activeSelf());
    // Waits a whole reload time after the switch: a reload still running in the background would
    // have finished by now and moved rounds.
    seconds(rifle.reloadTime);
    EXPECT_EQ(rifle.bulletsLeft, 3);
    EXPECT_EQ(rifle.ammo, 60);
    EXPECT_FALSE(rifle.reloading());
}

TEST_F(Weapons, NumberKeysPickTheLoadoutsPrimarySecondaryGrenadeAndHands) {
    // The level hands out the service rifle as primary, the service pistol as
    // secondary and grenades; the carbine lies earlier in the list uncarried.
    set().firstWeapon = slot::ServiceRifle;
    weapon(slot::ServiceRifle).haveWeapon = true;
    weapon(slot::ServicePistol).haveWeapon = true;
    Weapon& grenade = weapon(slot::Grenade);
    grenade.haveWeapon = true;
    grenade.ammo = 2;
    // Returns the slot in hand after the key has gone down and up again, with a frame for each.
    const auto press = [&](const std::string& key) {
        world.input().pressKey(key);
        frames(1);
        world.input().releaseKey(key);
        frames(1);
        return set().currentWeapon;
    };
    // The rifle comes last on purpose: the refused keys below must leave it in hand, and that
    // shows only if it was there before.
    for (const auto& [key, want] : std::vector<std::pair<std::string, int>>{
             {"2", slot::ServicePistol}, {"3", slot::Grenade}, {"4", slot::Hands}, {"1", slot::ServiceRifle}}) {
        EXPECT_EQ(press(key), want) << "key " << key;
    }
    grenade.ammo = 0;
    EXPECT_EQ(press("3"), slot::ServiceRifle) << "no grenade to take out";
    weapon(slot::ServicePistol).haveWeapon = false;
    EXPECT_EQ(press("2"), slot::ServiceRifle) << "no secondary";
    EXPECT_EQ(set().keyForWeapon(slot::ServiceRifle), "1");
    EXPECT_EQ(set().keyForWeapon(slot::Hands), "4");
    EXPECT_EQ(set().keyForWeapon(slot::Shotgun), "") << "not carried";

    // Carried again, so there are two guns to step between: one switch reaches the pistol, the
    // next returns to the rifle, passing the hands.
    weapon(slot::ServicePistol).haveWeapon = true;
    set().SwitchGun();
    EXPECT_EQ(set().currentWeapon, slot::ServicePistol) << "the switch button steps through guns only";
    set().SwitchGun();
    EXPECT_EQ(set().currentWeapon, slot::ServiceRifle);
    EXPECT_FALSE(set().SelectWeapon(slot::Shotgun)) << "not carried";
}

TEST_F(Weapons, WheelAndQCycleOwnedWeaponsOnlyAndTheWheelRestsWhileAiming) {
    set().firstWeapon = slot::ServiceRifle;
    arm(slot::ServiceRifle, 30);
    weapon(slot::ServicePistol).haveWeapon = true;
    Weapon& grenade = weapon(slot::Grenade);
    grenade.haveWeapon = true;
    grenade.ammo = 1;
    // The hands must be carried here, or the wheel skipping them would prove nothing.
    ASSERT_TRUE(weapon(slot::Hands).haveWeapon);
    const auto wheel = [&](float notches) {
        world.input().addWheel(notches);
        frames(1);
        return set().currentWeapon;
    };
    const auto tap = [&](const char* key) {
        world.input().pressKey(key);
        frames(1);
        world.input().releaseKey(key);
        frames(1);
        return set().currentWeapon;
    };
    // Forward through the list: rifle 15 -> pistol 17 -> grenade 10 (wrapping past hands at 0).
    std::vector<int> seen;
    // Six notches make two full rounds of the three weapons and end on the rifle, where the q and
    // e checks start.
    for (int i = 0; i < 6; ++i) seen.push_back(wheel(+1.0f));
    EXPECT_EQ(seen, (std::vector<int>{slot::ServicePistol, slot::Grenade, slot::ServiceRifle, slot::ServicePistol,
                                      slot::Grenade, slot::ServiceRifle}));
    // q steps backwards, from the rifle to the grenade and on to the pistol; e steps forwards
    // again.
    EXPECT_EQ(tap("q"), slot::Grenade);
    EXPECT_EQ(tap("q"), slot::ServicePistol);
    EXPECT_EQ(tap("e"), slot::Grenade);

    // The grenade is in hand when its ammo goes to 0. Going back from it must reach the pistol,
    // then the rifle, and then wrap past both the empty grenade and the hands to the pistol.
    grenade.ammo = 0;
    seen.clear();
    for (int i = 0; i < 3; ++i) seen.push_back(wheel(-1.0f));
    EXPECT_EQ(seen, (std::vector<int>{slot::ServicePistol, slot::ServiceRifle, slot::ServicePistol}))
        << "never bare hands, never an empty grenade slot";

    world.input().pressKey("mouse2");
    EXPECT_EQ(wheel(+1.0f), slot::ServicePistol) << "while aiming the wheel is the scope's";
    world.input().releaseKey("mouse2");
    // The same notch works once the button is up: forward from the pistol skips the empty grenade
    // and the hands and lands on the rifle.
    EXPECT_EQ(wheel(+1.0f), slot::ServiceRifle);
}

TEST_F(Weapons, TheScopeZoomsTheCameraAndShowsItsOverlay) {
    Weapon& marksman = arm(slot::Marksman, 20);
    GameObject& overlay = *set().scopeOverlay;
    EXPECT_FALSE(overlay.activeSelf());
    world.input().pressKey("mouse1");
    frames(1);
    EXPECT_TRUE(marksman.scoped());
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_FALSE(marksman.model->activeSelf()) << "the weapon is not drawn over the scope";
    // One frame after the press the view must lie strictly between the 80 degrees at the hip and
    // the scope's own; half a second later it has arrived.
    EXPECT_LT(camera().fieldOfView, 80.0f);
    EXPECT_GT(camera().fieldOfView, marksman.scopeFieldOfView) << "a short transition, not a jump";
    seconds(0.5f);
    EXPECT_FLOAT_EQ(camera().fieldOfView, marksman.scopeFieldOfView);
    // The turn rate follows the zoom (in the tangent of the half-angle, as the picture does).
    const float zoom = std::tan(glm::radians(10.0f)) / std::tan(glm::radians(40.0f));
    // 10 and 40 degrees are half of the scope's 20 and the hip's 80: 0.176 / 0.839 = 0.21, so a
    // pixel turns the view about a fifth as far as at the hip.
    EXPECT_NEAR(look().degreesPerPixel(), MouseLook::kDegreesPerPixel * look().sensitivity * zoom, 1e-6f);
    world.input().releaseKey("mouse1");
    frames(1);
    EXPECT_FALSE(marksman.scoped());
    EXPECT_FALSE(overlay.activeSelf());
    seconds(0.5f);
    EXPECT_FLOAT_EQ(camera().fieldOfView, 80.0f);

    Weapon& rifle = arm(slot::ServiceRifle, 30);
    // Taken before the button goes down, since currentSpread() changes with aiming.
    const float hip = rifle.currentSpread();
    world.input().pressKey("mouse1");
    frames(1);
    EXPECT_TRUE(rifle.aiming()) << "down the sights";
    EXPECT_FALSE(rifle.scoped());
    EXPECT_LT(rifle.currentSpread(), hip / 3.0f);
    seconds(0.5f);
    // The zoom divides the tangent of the half-angle, not the angle: a zoom of 1.25 would give
    // 0.839 / 1.25 = 0.671, a half-angle of 33.9 degrees and a view of 67.7.
    const float sights = glm::degrees(2.0f * std::atan(std::tan(glm::radians(40.0f)) / rifle.profile.sightsZoom));
    EXPECT_NEAR(camera().fieldOfView, sights, 1e-3f) << "iron sights: a small zoom, no scope";
    EXPECT_FALSE(overlay.activeSelf());
    world.input().releaseKey("mouse1");
}

TEST_F(Weapons, RecoilKicksTheViewUpAndItSettles) {
    Weapon& revolver = arm(3, 12);
    const float before = look().pitch();
    pull();
    // Only a part of the recoil is asked for, because pull() runs a second frame and the view may
    // already be on its way back.
    EXPECT_GT(look().pitch(), before + revolver.recoil * 0.6f);
    seconds(1.5f);
    EXPECT_NEAR(look().pitch(), before, 0.05f);
}

TEST_F(Weapons, ARoundHurtsTheCharacterItStrikes) {
    ShooterNpc& npc = dummy("Target", {0, 0, 3});
    Weapon& pistol = arm(slot::ServicePistol, 30);
    look().LookAt(npc.gameObject().position() + glm::vec3(0, 1.15f, 0)); // the torso
    pull();
    EXPECT_FLOAT_EQ(npc.hitPoints, 100.0f - pistol.damage);
    // Aims afresh for the second shot, now at the head instead of the torso.
    look().LookAt(npc.headPoint());
    seconds(0.3f);
    pull();
    // Counts from the full 100: one torso hit and one head hit cost four times the pistol's damage
    // together.
    EXPECT_FLOAT_EQ(npc.hitPoints, 100.0f - pistol.damage - 3.0f * pistol.damage) << "the head is worth three";
}

TEST_F(Weapons, BareHandsStrikeOnlyAtArmsLength) {
    ShooterNpc& near = dummy("Near", {0, 0, 1.2f});
    set().SelectWeapon(slot::Hands);
    seconds(0.5f);
    look().LookAt(near.gameObject().position() + glm::vec3(0, 1.15f, 0));
    pull();
    EXPECT_FLOAT_EQ(near.hitPoints, 100.0f - weapon(slot::Hands).damage);
    // The same character is moved out of reach, so its hit points must stay where the first blow
    // left them.
    near.gameObject().setPosition({0, 0, 4});
    // A full second between the blows, so that a miss is down to the distance and not to a strike
    // following too soon.
    seconds(1.0f);
    look().LookAt(near.gameObject().position() + glm::vec3(0, 1.15f, 0));
    pull();
    EXPECT_FLOAT_EQ(near.hitPoints, 100.0f - weapon(slot::Hands).damage) << "out of reach";
}

// What the prefab's weapons promise a player.
TEST_F(Weapons, ThePrefabCarriesTheFixedSlotsWithPlayableStats) {
    // ASSERT, because the lines below index slots up to 25.
    ASSERT_EQ(set().slotCount(), 26);
    EXPECT_EQ(set().weaponOrder[10]->name(), "Grenade");
    EXPECT_EQ(set().weaponOrder[25]->name(), "Ridgeline R25");
    // The slots that must have a scope; the loop also checks that no other slot has one.
    const std::set<int> scoped{7, 11, 12, 19, 23, 25};
    for (int i = 0; i < 26; ++i) {
        SCOPED_TRACE(set().weaponOrder[static_cast<std::size_t>(i)]->name());
        const Weapon& w = weapon(i);
        const WeaponKind want = i == 0 ? WeaponKind::Melee : i == 10 ? WeaponKind::Thrown : WeaponKind::Gun;
        EXPECT_EQ(w.kind, want);
        EXPECT_EQ(w.haveWeapon, i == 0) << "only bare hands come carried; the level hands out the rest";
        EXPECT_EQ(w.hasScope(), scoped.count(i) == 1);
        // Hands and grenade stop here: magazine, reload, recoil and muzzle flash are asked of guns
        // only.
        if (w.kind != WeaponKind::Gun) continue;
        EXPECT_EQ(w.bulletsLeft, w.bulletsPerMagazine) << "loaded";
        EXPECT_GE(w.reloadTime, 1.5f);
        EXPECT_LE(w.reloadTime, 3.0f);
        EXPECT_GT(w.recoil, 0.0f);
        EXPECT_LE(w.aimedSpread, w.spread) << "aiming steadies it";
        EXPECT_NE(w.gameObject().getComponent<AudioSource>(), nullptr) << "it sounds";
        EXPECT_NE(w.muzzleFlash.get(), nullptr);
        if (w.hasScope()) {
            // A head hit counts three times, so a scoped gun needs at least 50 damage: 50 x 3 =
            // 150.
            EXPECT_GE(w.damage * 3.0f, 150.0f) << "a head shot through a scope kills a soldier";
            EXPECT_LT(w.aimedSpread, w.spread / 20.0f) << "the scope is what makes it accurate";
        }
    }
}

} // namespace
} // namespace rl::test
