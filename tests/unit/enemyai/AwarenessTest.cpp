// Enemy awareness: the sight and aim rules by tables, and on the kits'
// range, what turns a soldier suspicious or alerted, the shout that alerts
// its comrades, the alert log the game reads, and that an enemy which is not
// alerted never fires.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "EnemyFixture.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/kits/enemyai/awareness/AwarenessIndicator.h"
#include "platform/kits/enemyai/awareness/AwarenessLog.h"
#include "platform/kits/enemyai/awareness/SightRules.h"

namespace rl::test {
namespace {

TEST(SightRules, TheConeIsMeasuredFromAbove) {
    const glm::vec3 eye(0, 1.6f, 0);
    const glm::vec3 north(0, 0, 1);
    struct Case {
        glm::vec3 target;
        float fov;
        bool inside;
    } cases[] = {
        {{0, 1.6f, 10}, 120.0f, true},    // straight ahead
        {{0, 30.0f, 10}, 120.0f, true},   // high up ahead: heights do not narrow it
        {{10, 1.6f, 10}, 120.0f, true},   // 45 degrees off
        {{10, 1.6f, 3}, 120.0f, false},   // 73 degrees off
        {{10, 1.6f, 3}, 150.0f, true},
        {{0, 1.6f, -10}, 120.0f, false},  // behind
        {{0, 1.6f, -10}, 360.0f, true},   // all round
        {{0, 5.0f, 0}, 10.0f, true},      // straight above
    };
    for (const Case& c : cases) EXPECT_EQ(sight::inCone(eye, north, c.target, c.fov), c.inside) << c.target.x << " " << c.target.z << " " << c.fov;
}

TEST(SightRules, ASightingBuildsFasterNearInTheOpenAndUpright) {
    const sight::Watcher w{90.0f, 6.0f, 1.2f, 0.25f};
    const float full = 1.0f / 1.2f;
    EXPECT_FLOAT_EQ(sight::noticeRate(w, 3.0f, 1.0f, 1.0f), full);
    EXPECT_FLOAT_EQ(sight::noticeRate(w, 90.0f, 1.0f, 1.0f), full * 0.25f);
    EXPECT_FLOAT_EQ(sight::noticeRate(w, 91.0f, 1.0f, 1.0f), 0.0f) << "beyond its sight";
    EXPECT_FLOAT_EQ(sight::noticeRate(w, 30.0f, 0.0f, 1.0f), 0.0f) << "all of him behind cover";
    EXPECT_FLOAT_EQ(sight::noticeRate(w, 30.0f, 1.0f / 3.0f, 1.0f), sight::noticeRate(w, 30.0f, 1.0f, 1.0f) / 3.0f);
    EXPECT_FLOAT_EQ(sight::noticeRate(w, 30.0f, 1.0f, 0.5f), sight::noticeRate(w, 30.0f, 1.0f, 1.0f) / 2.0f) << "crouched";
    float previous = full;
    for (float d = 6.0f; d <= 90.0f; d += 6.0f) {
        EXPECT_LE(sight::noticeRate(w, d, 1.0f, 1.0f), previous) << d;
        previous = sight::noticeRate(w, d, 1.0f, 1.0f);
    }
}

TEST(SightRules, AimFallsWithDistanceAndSettlesWithTimeFiring) {
    const sight::Marksman m{0.6f, 10.0f, 0.05f, 110.0f, 0.25f, 4.0f};
    struct Case {
        float distance, firing, chance;
    } cases[] = {
        {5.0f, 1e9f, 0.6f},          // settled, close
        {60.0f, 1e9f, 0.325f},       // half way: half way between 0.6 and 0.05
        {300.0f, 1e9f, 0.05f},       // beyond maximumRange
        {5.0f, 0.0f, 0.15f},         // the first round
        {5.0f, 2.0f, 0.375f},        // half settled
        {5.0f, 4.0f, 0.6f},
        {60.0f, 0.0f, 0.08125f},
    };
    for (const Case& c : cases) EXPECT_NEAR(sight::hitChance(m, c.distance, c.firing), c.chance, 1e-5f) << c.distance << " " << c.firing;
}

class Awareness_ : public EnemyTest {
protected:
    // A soldier standing still at `feet`, facing `yaw` (0: +z, away from the player).
    SoldierAi& guard(const glm::vec3& feet, float yaw) {
        SoldierAi& s = *spawn("Soldier", feet, yaw).gameObject().getComponent<SoldierAi>();
        s.patrolRadius = 0.0f;
        return s;
    }
    static EnemyAwareness& of(const SoldierAi& s) { return *awarenessOf(s.gameObject()); }
    void fireIntoTheGround() {
        arm(slot::ServiceRifle, 30);
        look().LookAt({-30, 0, -30});
        world.input().pressKey("mouse0");
        frames(1);
        world.input().releaseKey("mouse0");
        frames(2);
    }
};

TEST_F(Awareness_, AShotMakesThoseInEarshotSuspiciousAndTheyTurnToIt) {
    SoldierAi& near = guard({0, 0, 40}, 0.0f);    // 40 m off, looking away
    SoldierAi& far = guard({0, 0, 160}, 0.0f);    // beyond the shot's 90 m
    frames(2);
    EXPECT_EQ(of(near).state, Awareness::Unaware);
    fireIntoTheGround();
    EXPECT_EQ(of(near).state, Awareness::Suspicious);
    EXPECT_EQ(of(far).state, Awareness::Unaware);
    EXPECT_EQ(near.state, SoldierState::Search);
    seconds(1.5f);
    const glm::vec3 toShot = glm::normalize(body().position() - near.gameObject().position());
    EXPECT_GT(glm::dot(near.gameObject().forward(), toShot), 0.8f) << "it turned toward the shot";
}

TEST_F(Awareness_, SeenInTheOpenItIsAlertedAndFiresOnlyAfterReacting) {
    player().maximumHitPoints = player().hitPoints = 1e6f;
    SoldierAi& s = guard({20, 0, 30}, 180.0f); // facing the player, 36 m off in the open
    EnemyAwareness& a = of(s);
    seconds(0.5f);
    EXPECT_NE(a.state, Awareness::Alerted) << "not at first glimpse";
    EXPECT_GT(a.notice, 0.0f);
    int frame = 0;
    while (a.state != Awareness::Alerted && frame++ < 300) frames(1);
    ASSERT_EQ(a.state, Awareness::Alerted);
    const float before = player().hitPoints;
    seconds(a.reactionTime - 0.1f);
    EXPECT_FLOAT_EQ(player().hitPoints, before) << "no round before the reaction delay";
    EXPECT_FALSE(a.readyToFire());
    seconds(0.2f);
    EXPECT_TRUE(a.readyToFire());
}

TEST_F(Awareness_, CoverAndACrouchSlowTheNoticing) {
    // The same distance, once in the open and once with the low wall hiding all but his head.
    const auto secondsToAlert = [&](const glm::vec3& playerAt) {
        body().setPosition(playerAt);
        SoldierAi& s = guard(playerAt + glm::vec3(0, 0, 24), 180.0f);
        int frame = 0;
        while (of(s).state != Awareness::Alerted && frame < 60 * 20) {
            frames(1);
            ++frame;
        }
        destroy(s.gameObject());
        frames(1);
        return frame / 60.0f;
    };
    const float open = secondsToAlert({20, 0, 0});
    const float covered = secondsToAlert({-10, 0, 29.4f}); // just behind the low wall, seen across it
    world.input().pressKey("c");
    const float crouched = secondsToAlert({20, 0, 0});
    world.input().releaseKey("c");
    EXPECT_LT(open, 3.0f);
    EXPECT_GT(covered, open * 1.4f) << "only his head shows";
    EXPECT_GT(crouched, open * 1.4f) << "in the open, crouched";
}

TEST_F(Awareness_, AnEnemyThatIsNotAlertedNeverFires) {
    // Suspicious of the player's very position, looking right at him, but he
    // is behind the cover wall: it searches and holds its fire.
    SoldierAi& s = guard({0, 0, 24}, 180.0f);
    frames(2);
    of(s).suspect(body().position());
    for (int i = 0; i < 60 * 6; ++i) {
        frames(1);
        if (of(s).state == Awareness::Alerted) break;
        ASSERT_FALSE(of(s).readyToFire());
        ASSERT_FLOAT_EQ(player().hitPoints, 200.0f) << "fired while " << awarenessWord(of(s).state);
    }
}

TEST_F(Awareness_, AnAlertedOneShoutsToThoseNearby) {
    SoldierAi& caller = guard({40, 0, 60}, 0.0f);
    SoldierAi& near = guard({60, 0, 60}, 0.0f);   // 20 m from it
    SoldierAi& far = guard({40, 0, 110}, 0.0f);   // 50 m from it
    frames(2);
    std::uint64_t serial = AwarenessLog::latestSerial();
    of(caller).alert(body().position());
    frames(4); // this far from the player they think every other frame or fourth
    EXPECT_EQ(of(near).state, Awareness::Alerted);
    EXPECT_EQ(of(far).state, Awareness::Unaware);
    // The game learns of each alert once, in order.
    std::vector<const GameObject*> alerted;
    for (const Stimulus& st : AwarenessLog::since(serial)) {
        if (st.kind == Stimulus::Kind::Alerted) alerted.push_back(st.enemy.get());
    }
    ASSERT_EQ(alerted.size(), 2u);
    EXPECT_EQ(alerted[0], &caller.gameObject());
    EXPECT_EQ(alerted[1], &near.gameObject());
    EXPECT_TRUE(AwarenessLog::since(serial).empty());
    EXPECT_EQ(alertedEnemyCount(world), 2);
}

TEST_F(Awareness_, AComradeFallingInViewMakesItSuspiciousAndQuietCalmsItDown) {
    SoldierAi& watcher = guard({30, 0, 60}, 180.0f); // facing -z, toward the one that falls
    of(watcher).sightRange = 16.0f; // it sees the body, and never the player
    SoldierAi& looksAway = guard({30, 0, 64}, 0.0f);
    EnemyHealth& victim = target("Soldier", {30, 0, 45.5f});
    frames(2);
    ShotHit shot;
    shot.damage = 1000.0f;
    shot.origin = {30, 1.6f, 44};
    shot.part = &part(victim, "Chest");
    part(victim, "Chest").getComponent<HitBox>()->takeShot(shot);
    frames(4);
    EXPECT_EQ(of(watcher).state, Awareness::Suspicious) << of(watcher).notice << " " << of(watcher).seesPlayer();
    EXPECT_EQ(of(looksAway).state, Awareness::Unaware);
    seconds(of(watcher).suspicionSeconds + 1.0f);
    EXPECT_EQ(of(watcher).state, Awareness::Unaware) << "nothing more happened";
}

TEST(AwarenessMarker, KeepsASmallReadableSizeOnScreenAtEveryRangeAndZoom) {
    AwarenessIndicator marker;
    marker.minScreen = 0.01f;
    marker.maxScreen = 0.02f;
    const float size = 0.2f;
    struct Case {
        float distance;
        float fov; // the unscoped view, then the scope's steps
    } cases[] = {{20, 80}, {150, 80}, {20, 15}, {150, 15}, {20, 8}, {150, 8}, {20, 4}, {150, 4}, {300, 4}, {2, 80}};
    for (const Case& c : cases) {
        const float span = 2.0f * c.distance * std::tan(glm::radians(c.fov) * 0.5f);
        const float onScreen = size * marker.scaleFor(size, c.distance, c.fov) / span;
        EXPECT_GE(onScreen, 0.01f - 1e-5f) << c.distance << " m at " << c.fov << " degrees";
        EXPECT_LE(onScreen, 0.02f + 1e-5f) << c.distance << " m at " << c.fov << " degrees";
    }
    // Where the content's size already reads, it is kept.
    EXPECT_FLOAT_EQ(marker.scaleFor(size, 20.0f, 30.0f), 1.0f);
}

TEST_F(Awareness_, TheMarkerAboveItsHeadShowsSuspicionAndAlertAndGoesWithItsLife) {
    SoldierAi& s = guard({60, 0, 150}, 0.0f); // far beyond sight, looking away
    frames(2);
    GameObject* marker = s.gameObject().findChild("Alert Marker");
    ASSERT_NE(marker, nullptr);
    const auto& r = *marker->getComponent<MeshRenderer>();
    const auto& colours = *marker->getComponent<AwarenessIndicator>();
    EXPECT_FALSE(r.enabled()) << "unaware: nothing shows";
    of(s).suspect({60, 0, 120});
    frames(1);
    EXPECT_TRUE(r.enabled());
    EXPECT_EQ(r.baseColor, colours.suspiciousColor);
    EXPECT_GT(marker->transform().localScale.x, 1.5f) << "grown to read from 160 m";
    const float size = r.size.y * marker->transform().localScale.y;
    EXPECT_GE(marker->transform().localPosition.y - size * 0.5f, 2.3f - r.size.y * 0.5f)
        << "it grows upwards, away from the head";
    of(s).alert(body().position());
    frames(1);
    EXPECT_EQ(r.baseColor, colours.alertedColor);
    ShotHit shot;
    shot.damage = 1000.0f;
    EnemyHealth& h = *s.gameObject().getComponent<EnemyHealth>();
    shot.part = &part(h, "Chest");
    part(h, "Chest").getComponent<HitBox>()->takeShot(shot);
    frames(1);
    EXPECT_FALSE(r.enabled()) << "the dead show nothing";
}

} // namespace
} // namespace rl::test
