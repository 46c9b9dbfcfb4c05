// Each class of gun is built with the parts that make its silhouette, and
// reaches exactly to the muzzle its content places.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/kits/shooter/viewmodel/GunParts.h"

namespace rl {
namespace {

// Builds guns straight from gunParts, with no world or fixture, and checks the returned list in
// two ways. One test reduces the list to a set of part names and asks which are there and which
// are not; the other reduces it to the furthest z the parts reach and compares that with the
// muzzle distance passed in. Duplicates and order are lost in the set, so two bipod legs count the
// same as one.
std::set<std::string> names(const std::vector<GunPart>& parts) {
    std::set<std::string> s;
    for (const GunPart& p : parts) s.insert(p.name);
    return s;
}

// The front of the part that reaches furthest along the gun.
float front(const std::vector<GunPart>& parts) {
    // Starts far behind any gun, so an empty list gives -1e9 and fails the muzzle check.
    float z = -1e9f;
    for (const GunPart& p : parts) {
        // A cylinder turned about x is taken to lie along the gun, so its length is size.y; every
        // other part is measured by size.z. A lying cylinder with size.y 0.6 centred at z 0.5
        // reaches 0.5 + 0.3 = 0.8.
        const float half = (p.shape == MeshShape::Cylinder && p.rotation.x != 0.0f ? p.size.y : p.size.z) * 0.5f;
        z = std::max(z, p.position.z + half);
    }
    return z;
}

TEST(GunParts, EachClassHasItsOwnSilhouette) {
    struct Case {
        GunFrame frame;
        std::vector<std::string> has;
        std::vector<std::string> lacks;
    };
    // Names are matched whole: the shotgun's "Tube Magazine" does not count as the "Magazine" it
    // must lack.
    const Case cases[] = {
        {GunFrame::Pistol, {"Slide", "Grip", "Front Sight", "Trigger Guard"}, {"Stock", "Scope Tube", "Cylinder"}},
        {GunFrame::Revolver, {"Cylinder", "Hammer", "Barrel"}, {"Slide"}},
        {GunFrame::MachinePistol, {"Slide", "Magazine"}, {"Stock"}},
        {GunFrame::Smg, {"Stock Tube", "Magazine", "Rear Sight"}, {"Scope Tube"}},
        {GunFrame::Shotgun, {"Pump", "Tube Magazine", "Stock"}, {"Magazine"}},
        {GunFrame::Carbine, {"Receiver", "Barrel", "Handguard", "Magazine", "Stock Tube", "Front Sight"}, {"Scope Tube"}},
        {GunFrame::AssaultRifle, {"Magazine Curve", "Stock"}, {"Scope Tube"}},
        {GunFrame::BattleRifle, {"Magazine", "Stock", "Rear Sight"}, {"Bipod Leg"}},
        {GunFrame::Marksman, {"Scope Tube", "Cheek Rest"}, {"Bipod Leg", "Front Sight"}},
        {GunFrame::BoltSniper, {"Scope Tube", "Scope Bell", "Lens", "Bipod Leg"}, {"Front Sight"}},
        {GunFrame::AntiMateriel, {"Muzzle Brake", "Scope Tube", "Bipod Leg"}, {"Flash Hider"}},
        {GunFrame::MachineGun, {"Ammo Box", "Feed Cover", "Bipod Leg"}, {"Magazine"}},
    };
    for (const Case& c : cases) {
        const std::set<std::string> built = names(gunParts(c.frame, 0.8f));
        for (const std::string& n : c.has) EXPECT_TRUE(built.count(n)) << static_cast<int>(c.frame) << " lacks " << n;
        for (const std::string& n : c.lacks) EXPECT_FALSE(built.count(n)) << static_cast<int>(c.frame) << " has " << n;
    }
    EXPECT_TRUE(names(gunParts(GunFrame::Pistol, 0.2f, true)).count("Suppressor"));
}

TEST(GunParts, TheGunEndsAtTheMuzzleItIsGiven) {
    for (GunFrame frame : {GunFrame::Carbine, GunFrame::BoltSniper, GunFrame::Shotgun, GunFrame::AntiMateriel}) {
        for (float muzzle : {0.5f, 0.8f, 1.2f}) {
            // The tolerance grows with the gun: 0.01 at a muzzle of 0.5, 0.024 at 1.2.
            EXPECT_NEAR(front(gunParts(frame, muzzle)), muzzle, 0.02f * muzzle) << static_cast<int>(frame) << " " << muzzle;
        }
    }
}

} // namespace
} // namespace rl
