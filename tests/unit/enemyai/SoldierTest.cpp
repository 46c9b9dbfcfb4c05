// Soldiers: led by their awareness to the player by sight and by his
// gunfire, firing back with an accuracy that falls with distance.
#include <glm/geometric.hpp>

#include "EnemyFixture.h"
#include "platform/anim/Animator.h"
#include "platform/kits/enemyai/PatrolRoute.h"

namespace rl::test {
namespace {

class Soldiers : public EnemyTest {
protected:
    SoldierAi& soldier(const glm::vec3& feet, float yaw = 180.0f) {
        return *spawn("Soldier", feet, yaw).gameObject().getComponent<SoldierAi>();
    }
};

TEST_F(Soldiers, AccuracyFallsWithDistance) {
    const SoldierAi& s = *templateNamed("Soldier").getComponent<SoldierAi>();
    EXPECT_FLOAT_EQ(s.hitChance(0.0f), s.accuracy);
    EXPECT_FLOAT_EQ(s.hitChance(s.accurateRange), s.accuracy);
    EXPECT_NEAR(s.hitChance(s.maximumRange), s.minimumAccuracy, 1e-6f);
    EXPECT_NEAR(s.hitChance(s.maximumRange * 3.0f), s.minimumAccuracy, 1e-6f);
    float previous = s.hitChance(0.0f);
    for (float d = 5.0f; d < 200.0f; d += 5.0f) {
        EXPECT_LE(s.hitChance(d), previous) << d;
        previous = s.hitChance(d);
    }
    EXPECT_LT(s.hitChance(100.0f), s.hitChance(20.0f) * 0.6f);
}

TEST_F(Soldiers, ShotsFromFarAwayHitLessOften) {
    player().maximumHitPoints = player().hitPoints = 1.0e6f;
    const auto hitsOutOf200 = [&](float distance) {
        SoldierAi& s = soldier({0, 0, distance});
        s.setEnabled(false); // it only shoots when told
        frames(1);
        int hits = 0;
        for (int i = 0; i < 200; ++i) hits += s.shootAtPlayer() ? 1 : 0;
        destroy(s.gameObject());
        frames(1);
        return hits;
    };
    // Rounds fired out of the blue take the unsettled aim of a first burst.
    const int near = hitsOutOf200(8.0f);
    const int far = hitsOutOf200(110.0f);
    EXPECT_GT(near, 25) << "about a fifth up close";
    EXPECT_LT(far, 25) << "a few at 110 m";
    EXPECT_GT(near, 2 * far);
}

TEST_F(Soldiers, SeesThePlayerInFrontAndFiresBack) {
    SoldierAi& s = soldier({12, 0, 6}, -90.0f); // facing the player, 13 m off
    frames(1);
    EXPECT_EQ(s.state, SoldierState::Patrol);
    int frame = 0;
    while (s.state != SoldierState::Engage && frame++ < 120) frames(1);
    ASSERT_EQ(s.state, SoldierState::Engage) << "noticed within two seconds";
    EXPECT_GT(frame, 30) << "but not at first sight";
    const float before = player().hitPoints;
    seconds(awarenessOf(s.gameObject())->reactionTime - 0.1f);
    EXPECT_FLOAT_EQ(player().hitPoints, before) << "not before it has reacted";
    seconds(6.0f);
    EXPECT_LT(player().hitPoints, before - 2 * s.damage) << "it hits back";
    const glm::vec3 toPlayer = glm::normalize(body().position() - s.gameObject().position());
    EXPECT_GT(glm::dot(s.gameObject().forward(), toPlayer), 0.95f) << "facing him";
    EXPECT_EQ(s.gameObject().getComponent<Animator>()->lastTrigger, "Fire");
}

TEST_F(Soldiers, DoesNotSeeThroughWallsNorBehindItself) {
    SoldierAi& hidden = soldier({0, 0, 24}, 180.0f);  // facing the player, the cover wall between
    SoldierAi& turned = soldier({25, 0, 8}, 90.0f);  // in the open, looking away
    turned.patrolRadius = hidden.patrolRadius = 0.0f;
    seconds(4.0f);
    EXPECT_EQ(hidden.state, SoldierState::Patrol);
    EXPECT_EQ(turned.state, SoldierState::Patrol);
    EXPECT_FLOAT_EQ(player().hitPoints, 200.0f);
}

TEST_F(Soldiers, HearsAShotNearbyAndComesLooking) {
    SoldierAi& s = soldier({0, 0, 26}, 0.0f); // behind the cover wall, looking away
    s.patrolRadius = 0.0f;
    frames(1);
    arm(slot::ServiceRifle, 30);
    look().LookAt({-30, 0, -30}); // away from it, into the ground
    world.input().pressKey("mouse0");
    frames(1);
    world.input().releaseKey("mouse0");
    frames(1);
    EXPECT_EQ(s.state, SoldierState::Search);
    const float before = glm::distance(s.gameObject().position(), body().position());
    seconds(3.0f);
    EXPECT_LT(glm::distance(s.gameObject().position(), body().position()), before - 3.0f) << "on its way";
    seconds(6.0f);
    EXPECT_EQ(s.state, SoldierState::Engage) << "round the wall and in sight";
}

TEST_F(Soldiers, AHitFromBeyondItsSightAlertsIt) {
    SoldierAi& s = soldier({60, 0, 110}, 0.0f); // 125 m off, beyond its sight
    s.patrolRadius = 0.0f;
    frames(1);
    arm(slot::Marksman, 10); // 60 a round: hurts, does not kill
    world.input().pressKey("mouse1");
    frames(1);
    EnemyHealth& h = *s.gameObject().getComponent<EnemyHealth>();
    look().LookAt(s.gameObject().findDescendant("Chest")->position());
    world.input().pressKey("mouse0");
    frames(1);
    world.input().releaseKey("mouse0");
    world.input().releaseKey("mouse1");
    seconds(0.4f); // the round flies 125 m (and so far off, it thinks every fourth frame)
    ASSERT_LT(h.health, 100.0f) << "it was hit";
    EXPECT_TRUE(h.alive);
    EXPECT_EQ(awarenessOf(s.gameObject())->state, Awareness::Alerted);
    EXPECT_EQ(s.state, SoldierState::Search) << "it comes looking for him";
}

TEST_F(Soldiers, PatrolsNearHome) {
    SoldierAi& s = soldier({100, 0, 90}, 0.0f); // beyond its sight of the player
    seconds(20.0f);
    EXPECT_EQ(s.state, SoldierState::Patrol);
    const glm::vec3 p = s.gameObject().position();
    EXPECT_NEAR(p.y, 0.0f, 0.05f) << "on the ground";
    EXPECT_GT(glm::distance(p, glm::vec3(100, 0, 90)), 0.5f) << "it moved about";
    EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(100, 90)), s.patrolRadius + 1.0f) << "but stayed near home";
}

TEST_F(Soldiers, OnesWithoutPointsTakeTheNearestFreeRouteOfTheLevel) {
    // Far beyond the player's sight line, so they stay on patrol.
    const auto route = [&](const std::string& name, std::initializer_list<glm::vec3> points) -> GameObject& {
        GameObject& r = world.createObject(name);
        int i = 0;
        for (const glm::vec3& p : points) world.createObject(std::to_string(++i), &r).setPosition(p);
        r.addComponent<PatrolRoute>();
        return r;
    };
    GameObject& market = route("Market", {{80, 0, 80}, {96, 0, 80}, {96, 0, 96}});
    route("Far Away", {{-100, 0, -100}, {-90, 0, -100}});
    SoldierAi& first = soldier({95, 0, 94}, 0.0f);  // 2 m from the market's third point
    SoldierAi& second = soldier({84, 0, 80}, 0.0f); // near the market too, but it is taken
    frames(2);
    ASSERT_EQ(first.patrolPoints.size(), 3u);
    EXPECT_EQ(first.patrolPoints[0].get(), market.child(0));
    EXPECT_TRUE(second.patrolPoints.empty()) << "one soldier a route; the other route is out of reach";
    // It walks the route round: from the third point on to the first.
    bool reachedFirst = false;
    for (int i = 0; i < 60 * 40 && !reachedFirst; ++i) {
        frames(1);
        const glm::vec3 p = first.gameObject().position();
        reachedFirst = glm::length(glm::vec2(p.x - 80, p.z - 80)) < 1.0f;
    }
    EXPECT_TRUE(reachedFirst);
    EXPECT_EQ(awarenessOf(first.gameObject())->state, Awareness::Unaware);
}

} // namespace
} // namespace rl::test
