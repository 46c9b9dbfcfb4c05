// The auto-fire trigger: which aim-ray hits make the weapon in hand fire.
#include "KitFixture.h"
#include "platform/kits/shooter/AimTest.h"

namespace rl::test {
namespace {

// Puts one target at a time in front of the player, switches auto-fire on for a few frames and
// reads from the magazine whether the weapon fired. The table test builds, aims at and destroys a
// target per case, so the cases must leave no collider or live trigger behind for the next one.
// The other two tests measure the rate over a second of steady aim and cast the aim ray straight
// down through the player.
class AutoFire : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        loadLevel();
    }
};

enum class Target { LivingPart, DeadPart, MetalBox, PlainBox, HitLayerBoxAlone };

struct Case {
    const char* what;
    Target target;
    float distance;
    bool autoFire;
    int inHand;
    bool fires;
};

TEST_F(AutoFire, FiresOnlyAtNearLivingHitBoxesAndMetal) {
    const Case cases[] = {
        {"living enemy part, near", Target::LivingPart, 20, true, slot::ServiceRifle, true},
        {"living enemy part, just inside", Target::LivingPart, 49, true, slot::ServiceRifle, true},
        {"living enemy part, beyond 50", Target::LivingPart, 55, true, slot::ServiceRifle, false},
        {"dead enemy part", Target::DeadPart, 20, true, slot::ServiceRifle, false},
        {"metal, near", Target::MetalBox, 20, true, slot::ServiceRifle, true},
        {"metal, beyond 50", Target::MetalBox, 60, true, slot::ServiceRifle, false},
        {"plain wall", Target::PlainBox, 10, true, slot::ServiceRifle, false},
        {"layer 13 without an enemy", Target::HitLayerBoxAlone, 10, true, slot::ServiceRifle, false},
        {"auto-fire off", Target::LivingPart, 20, false, slot::ServiceRifle, false},
        {"bare hands, within reach", Target::LivingPart, 1.2f, true, slot::Hands, false},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "Target" + std::to_string(serial++);
        GameObject* target = nullptr;
        glm::vec3 aim{0.0f};
        switch (c.target) {
        case Target::LivingPart:
        case Target::DeadPart: {
            ShooterNpc& npc = dummy(name, {0, 0, c.distance}, 1000.0f);
            // The dead case differs from the living one by this flag alone, so the same body at 20
            // m must fire in one and not in the other.
            npc.alive = c.target == Target::LivingPart;
            target = &npc.gameObject();
            // The dummy's origin is at its feet; 1.15 m up there is a body part for the ray to
            // meet.
            aim = npc.gameObject().position() + glm::vec3(0, 1.15f, 0);
            break;
        }
        case Target::MetalBox:
        case Target::PlainBox:
        case Target::HitLayerBoxAlone: {
            // Layer 13 goes on a bare, untagged box here, which shows that the layer without a
            // character behind it is not enough.
            const int layer = c.target == Target::HitLayerBoxAlone ? 13 : 0;
            const std::string tag = c.target == Target::MetalBox ? "Metal" : "Untagged";
            target = &block(name, {0, 1.6f, c.distance}, {2, 2, 0.5f}, layer, tag).gameObject();
            aim = target->position();
            break;
        }
        }
        frames(1); // the new colliders join the world
        Weapon& w = c.inHand == slot::Hands ? weapon(slot::Hands) : arm(c.inHand, 100);
        if (c.inHand == slot::Hands) {
            set().SelectWeapon(slot::Hands);
            seconds(0.5f);
        }
        // A full magazine, so an empty one can't be the reason for not firing.
        w.bulletsLeft = c.inHand == slot::Hands ? 0 : w.bulletsPerMagazine;
        look().LookAt(aim);
        player().autoFire = c.autoFire;
        const int before = w.bulletsLeft;
        frames(3);
        if (c.inHand == slot::Hands) {
            // Hands have no rounds to count: a strike would show in the dummy's hit points.
            EXPECT_EQ(target->getComponent<ShooterNpc>()->hitPoints, 1000.0f);
        } else {
            // Only "some or none" is compared, since the count in three frames depends on the
            // weapon's fire interval.
            EXPECT_EQ(before - w.bulletsLeft > 0, c.fires) << "rounds fired: " << before - w.bulletsLeft;
        }
        // Off before the next case, whose first frame would otherwise run with the old aim and a
        // live trigger.
        player().autoFire = false;
        destroy(*target);
        frames(1);
    }
}

TEST_F(AutoFire, KeepsFiringEveryFrameTheRuleHoldsAtTheWeaponsOwnRate) {
    ShooterNpc& npc = dummy("Big", {0, 0, 15}, 100000.0f);
    frames(1);
    Weapon& rifle = arm(slot::ServiceRifle, 300);
    look().LookAt(npc.gameObject().position() + glm::vec3(0, 1.15f, 0));
    player().autoFire = true;
    // Magazine and reserve are summed because a reload moves rounds from one to the other and
    // leaves the sum unchanged.
    const int before = rifle.bulletsLeft + rifle.ammo;
    seconds(1.0f);
    const int fired = before - rifle.bulletsLeft - rifle.ammo;
    // One round of slack each way: an interval of 0.1 s would allow 9 to 11 rounds.
    EXPECT_GE(fired, static_cast<int>(1.0f / rifle.fireInterval) - 1);
    EXPECT_LE(fired, static_cast<int>(1.0f / rifle.fireInterval) + 1) << "the rate of fire stays the weapon's";
}

TEST_F(AutoFire, TheAimRayIgnoresThePlayersOwnCapsule) {
    const auto hit = castAimRay(set().aimOrigin(), {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Ground");
}

} // namespace
} // namespace rl::test
