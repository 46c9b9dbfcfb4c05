// Level set-up: what the controller does with the stored choices when it is
// created, on its first frame, and when the cut shot ends.
#include <cmath>
#include <set>

#include "LevelFixture.h"
#include "levelplay/fairstart/SpawnRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/render/scene/Camera.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

// A rotation about the vertical axis only leaves the up direction alone.
bool yawOnly(const glm::quat& q) { return glm::length(q * glm::vec3(0, 1, 0) - glm::vec3(0, 1, 0)) < 1e-4f; }

// Reads the far clip plane of the player's own camera. The player must have that child path with a
// Camera on it, because neither lookup is checked for null.
float farClip(rl::GameObject* player) {
    return player->findPath("FPS Camera/Main Camera")->getComponent<rl::Camera>()->farClipPlane;
}

// Collects the children in child order through position(), the same accessor the tests use for the
// player, so the results can be subtracted from it directly. A parent without children gives an
// empty list.
std::vector<glm::vec3> childPositions(const rl::GameObject& parent) {
    std::vector<glm::vec3> out;
    for (std::size_t i = 0; i < parent.childCount(); ++i) out.push_back(parent.child(i)->position());
    return out;
}

class LevelSetUpTest : public LevelTest {};

struct Placement {
    int mode;
    const char* start;
};

// Modes 0 and 2 share one start object and mode 1 has its own. The start is looked up under Level
// 2 and not under the mission's own number, so a controller that mixed up mission index and level
// number would fail here.
TEST_F(LevelSetUpTest, PlayerStandsOnTheModesStartObjectOfTheChosenLevelObject) {
    for (const Placement& p : {Placement{0, "PlayerPosition"}, Placement{1, "PlayerPositionSniper"},
                               Placement{2, "PlayerPosition"}}) {
        SCOPED_TRACE(p.mode);
        choose(p.mode, 0, 1); // mission 1 plays level object 2
        load();
        rl::GameObject* start = object("AllLevels/Level 2")->findChild(p.start);
        rl::GameObject* player = object("Player");
        EXPECT_LT(glm::length(player->position() - start->position()), 1e-4f);
        EXPECT_EQ(player->transform().localScale, start->transform().localScale);
        EXPECT_TRUE(yawOnly(player->transform().localRotation));
        // Facing the middle of the mode's spawn points, where the enemies will be.
        const glm::vec3 toPoints = rules::centreOf(childPositions(*start)) - player->position();
        // The height difference is dropped before normalising because the player only turns about
        // the vertical axis; a start above or below its points would otherwise spoil the
        // comparison. A dot product of 0.999 allows about 2.5 degrees of error.
        EXPECT_GT(glm::dot(player->forward(), glm::normalize(glm::vec3(toPoints.x, 0.0f, toPoints.z))), 0.999f);
        EXPECT_EQ(controller().LevelToPlay, 2);
        EXPECT_EQ(controller().lastMissionIndex, 1);
        // Every level object is hidden until the cut shot ends.
        for (std::size_t i = 0; i < object("AllLevels")->childCount(); ++i) {
            EXPECT_FALSE(object("AllLevels")->child(i)->activeSelf()) << i;
        }
    }
}

// Mode 0 combines two sources: the store names the weapon slots and the mission supplies the ammo.
// Slot 10 receives the grenades without being chosen in the store.
TEST_F(LevelSetUpTest, CampaignLoadoutGivesPrimarySecondaryAndTheMissionsGrenades) {
    store->setInt(StaticKey::VantorPrimaryWeapon, 6);
    store->setInt(StaticKey::VantorSecondaryWeapon, 8);
    choose(0, 0, 1); // 40 primary, 14 secondary, 3 grenades
    load();
    EXPECT_TRUE(weapon(6)->haveWeapon);
    EXPECT_EQ(weapon(6)->ammo, 40);
    EXPECT_TRUE(weapon(8)->haveWeapon);
    EXPECT_EQ(weapon(8)->ammo, 14);
    EXPECT_TRUE(weapon(10)->haveWeapon);
    EXPECT_EQ(weapon(10)->ammo, kMission1Grenades);
    EXPECT_TRUE(active("Hud/Controls/GunSwitch"));
    EXPECT_EQ(rig().weaponSet()->firstWeapon, 6);
    EXPECT_FLOAT_EQ(farClip(object("Player")), 80.0f);
    // Rounds held: ammo plus the magazine (weapon i holds i there).
    EXPECT_FLOAT_EQ(controller().totalBullets, (40 + 6) + (14 + 8));
}

TEST_F(LevelSetUpTest, WithoutSecondaryOnlyThePrimaryIsGivenAndTheSwitchIsLeftAlone) {
    store->setInt(StaticKey::VantorPrimaryWeapon, 2);
    // A stored -1 means no secondary was chosen. That differs from an absent key, which brings in
    // the default loadout.
    store->setInt(StaticKey::VantorSecondaryWeapon, -1);
    choose(2, 0, 0); // zombie mode, no grenades in mission 0
    load();
    EXPECT_EQ(weapon(2)->ammo, FixtureMission::primaryAmmo);
    int carried = 0;
    // Goes through slots 0 to 25, so a weapon handed out by mistake in any of them raises the
    // count above one.
    for (int i = 0; i < 26; ++i) carried += weapon(i)->haveWeapon ? 1 : 0;
    EXPECT_EQ(carried, 1) << "no secondary, no grenade";
    EXPECT_FALSE(active("Hud/Controls/GunSwitch"));
    EXPECT_FLOAT_EQ(controller().totalBullets, FixtureMission::primaryAmmo + 2);
    EXPECT_FLOAT_EQ(farClip(object("Player")), 80.0f);
}

// Neither weapon key is written here, so slots 15 and 17 come from the controller's defaults. With
// the magazines included the total is 45 + 29 = 74.
TEST_F(LevelSetUpTest, AbsentWeaponChoicesGiveTheDefaultLoadout) {
    choose(0, 0, 0);
    load();
    EXPECT_TRUE(weapon(15)->haveWeapon);
    EXPECT_TRUE(weapon(17)->haveWeapon);
    EXPECT_EQ(rig().weaponSet()->firstWeapon, 15);
    EXPECT_FLOAT_EQ(controller().totalBullets, (30 + 15) + (12 + 17)) << "the count follows the weapons given";
}

TEST_F(LevelSetUpTest, SniperModeHandsOutOwnedSniperWeaponsAndTheModesRifleOnly) {
    // Catalog positions 0..3: an owned carbine, an owned sniper (slot 11), a
    // sniper not owned (slot 12), an owned sniper (slot 19).
    writeWeaponCatalog(R"([ { "VantorWeaponOrderIndex": 2, "isSniper": false },
                            { "VantorWeaponOrderIndex": 11, "isSniper": true },
                            { "VantorWeaponOrderIndex": 12, "isSniper": true },
                            { "VantorWeaponOrderIndex": 19, "isSniper": true } ])");
    // Ownership is stored by catalog position, not by weapon slot: positions 0, 1 and 3 stand for
    // slots 2, 11 and 19. Slot 12, at position 2, stays unowned.
    for (int owned : {0, 1, 3}) store->setInt(StaticKey::itemBuyStatusOf(owned), 1);
    // The stored loadout, auto-fire and a mission with grenades are all set up so that sniper mode
    // has something to override. Without them the checks below would pass even if the mode removed
    // nothing.
    store->setInt(StaticKey::VantorPrimaryWeapon, 2);
    store->setInt(StaticKey::VantorSecondaryWeapon, 8);
    store->setInt(StaticKey::AutoFireOnOff, 1);
    choose(1, 0, 1); // the mission allows grenades
    load();

    std::set<int> carried;
    for (int i = 0; i < 26; ++i) {
        if (weapon(i)->haveWeapon) carried.insert(i);
    }
    // Slots 11 and 19 are the owned snipers and 25 is the mode's rifle, which is in no catalog
    // entry. Slot 2 is owned but is no sniper, and neither the secondary in slot 8 nor the
    // grenades in slot 10 survive.
    EXPECT_EQ(carried, (std::set<int>{11, 19, 25}));
    for (int slot : carried) EXPECT_EQ(weapon(slot)->ammo, 99) << slot;
    EXPECT_EQ(weapon(2)->ammo, 40) << "the loadout's allowance stays on the weapon taken away";
    EXPECT_EQ(rig().weaponSet()->firstWeapon, 25);
    EXPECT_FLOAT_EQ(farClip(object("Player")), 200.0f);
    EXPECT_FALSE(active("Hud/Controls/Move"));
    EXPECT_FALSE(active("Hud/Controls/AutoFireOn"));
    EXPECT_FALSE(active("Hud/Controls/AutoFireOff"));
    // The sum is 110 + 118 + 124 = 352. The 40 rounds left on slot 2 do not count, since that
    // weapon is no longer carried.
    EXPECT_FLOAT_EQ(controller().totalBullets, (99 + 11) + (99 + 19) + (99 + 25));

    frame(); // the first frame leaves auto-fire alone in sniper mode
    EXPECT_FALSE(rig().player()->autoFire);
    EXPECT_FALSE(active("Hud/Controls/AutoFireOn"));
}

TEST_F(LevelSetUpTest, AimSensitivityIsTheStoredSettingTimesTen) {
    struct Case {
        bool stored;
        float value;
        float expected;
    };
    // The case without a stored value comes first, before the loop writes the key. It expects 5,
    // the same result a stored 0.5 would give.
    for (const Case& c : {Case{false, 0.0f, 5.0f}, Case{true, 1.0f, 10.0f}, Case{true, 0.25f, 2.5f}}) {
        if (c.stored) store->setFloat(StaticKey::AIMSensitivity, c.value);
        choose(0, 0, 0);
        load();
        EXPECT_FLOAT_EQ(rig().mouseLook()->sensitivity, c.expected);
    }
}

TEST_F(LevelSetUpTest, GameSoundsSwitchEnablesOrDisablesEveryPlayerSoundPutAwayWeaponsIncluded) {
    for (int flag : {0, 1}) {
        store->setInt(StaticKey::GlobalSoundsVolume, flag);
        choose(0, 0, 0);
        load();
        // The argument true includes inactive objects, which is how the sounds of weapons put away
        // are reached. The size is asserted first because the loop below would pass without
        // checking anything if the list were empty.
        const auto sources = object("Player")->getComponentsInChildren<rl::AudioSource>(true);
        ASSERT_EQ(sources.size(), 2u);
        for (const rl::AudioSource* s : sources) EXPECT_EQ(s->enabled(), flag != 0) << s->gameObject().name();
    }
}

TEST_F(LevelSetUpTest, FirstFrameResetsTheCountersStartsTheClockAndTheCutShot) {
    // Both counters start above zero so that the reset shows. They are read back with a default of
    // -1, so a key that was merely deleted would not pass as a zero.
    store->setInt(StaticKey::LevelKillShot, 7);
    store->setInt(StaticKey::LevelHeadShot, 3);
    choose(0, 0, 0);
    LevelSpec spec;
    spec.enemies = 4;
    load(spec);
    // With the scale at zero the first frame has no elapsed time, so levelTime must still equal
    // the full mission time after it. The second frame runs at scale 1 and takes off exactly one
    // kStep.
    world.setTimeScale(0.0f); // the first frame sets it back to 1
    frame();
    GameController& gc = controller();
    EXPECT_EQ(storedInt(StaticKey::LevelKillShot, -1), 0);
    EXPECT_EQ(storedInt(StaticKey::LevelHeadShot, -1), 0);
    EXPECT_EQ(storedInt(StaticKey::MiniMapSize), 1);
    EXPECT_EQ(gc.TotalEnemy, 4);
    EXPECT_EQ(gc.TotalEnemyCount, 4);
    EXPECT_EQ(gc.PlayerHealth.get(), object("PlayerHealth/Health"));
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    EXPECT_TRUE(gc.runUpdate);
    EXPECT_FLOAT_EQ(gc.levelTime, FixtureMission::time) << "the frame began with time standing still";
    EXPECT_TRUE(active("DroneRig"));
    EXPECT_TRUE(active("Hud/CutShot"));
    EXPECT_FALSE(active("Hud/Controls"));
    EXPECT_FALSE(active("Hud/Crosshair"));
    EXPECT_FALSE(active("AllLevels/Level 1"));
    frame();
    EXPECT_FLOAT_EQ(gc.levelTime, FixtureMission::time - kStep) << "the clock runs during the cut shot";
}

struct Spawn {
    int mode;
    const char* points;
    const char* templateName;
};

// The order matters: load() builds the level, the first frame starts the cut shot, and
// EndDrownShot() then ends it by a direct call, without playing the drone clip. Enemies are
// counted only after that call.
TEST_F(LevelSetUpTest, CutShotEndSpawnsEachEnemyOnOrBesideASpawnPointOfTheModeApartAndShowsTheLevel) {
    for (const Spawn& s : {Spawn{0, "PlayerPosition", "Soldier(Clone)"}, Spawn{1, "PlayerPositionSniper", "Marksman(Clone)"},
                           Spawn{2, "PlayerPosition", "Walker(Clone)"}}) {
        SCOPED_TRACE(s.mode);
        choose(s.mode, 0, 0);
        LevelSpec spec;
        // Five enemies against three campaign or two sniper points force some of them to stand
        // beside a point, in every mode.
        spec.enemies = 5;
        spec.campaignPoints = 3;
        spec.sniperPoints = 2;
        load(spec);
        frame();
        controller().EndDrownShot();
        rl::GameObject* level = object("AllLevels/Level 1");
        EXPECT_TRUE(level->activeSelf());
        rl::GameObject* points = level->findChild(s.points);
        std::vector<glm::vec3> spawned;
        // Spawned enemies are found among the world's root objects by their tag. The clone's name
        // then shows that the template belongs to the mode.
        for (rl::GameObject* root : world.roots()) {
            if (root->tag() != "Enemy") continue;
            spawned.push_back(root->position());
            EXPECT_EQ(root->name(), s.templateName);
            float nearestPoint = 1e9f;
            for (std::size_t k = 0; k < points->childCount(); ++k) {
                // Keeps the distance to the closest point of this mode. The limit of two spacings
                // below leaves room for enemies moved aside, yet fails one placed far from all the
                // points.
                nearestPoint = std::min(nearestPoint, glm::length(root->position() - points->child(k)->position()));
            }
            EXPECT_LE(nearestPoint, 2.0f * rules::kSpawnSpacing + 1e-3f) << "on a spawn point of the mode or beside one";
            EXPECT_TRUE(yawOnly(root->transform().localRotation));
        }
        EXPECT_EQ(spawned.size(), 5u) << "more enemies than points: all of them come";
        // The fixture's points stand 2 m apart: the enemies do not.
        for (std::size_t a = 0; a < spawned.size(); ++a) {
            // Starting b after a compares each pair once and never an enemy with itself. The small
            // tolerance absorbs float rounding when two stand exactly one spacing apart.
            for (std::size_t b = a + 1; b < spawned.size(); ++b) {
                EXPECT_GE(glm::length(spawned[a] - spawned[b]), rules::kSpawnSpacing - 1e-3f) << a << " " << b;
            }
        }
        EXPECT_TRUE(active("Hud/Controls"));
        EXPECT_TRUE(active("Hud/Crosshair"));
        EXPECT_FALSE(active("Hud/CutShot"));
        EXPECT_FALSE(active("DroneRig"));

        controller().EndDrownShot(); // a second end of a drone clip brings no second wave
        int after = 0;
        for (rl::GameObject* root : world.roots()) after += root->tag() == "Enemy" ? 1 : 0;
        EXPECT_EQ(after, 5);
    }
}

// With no enemies both counters must be zero, and ending the cut shot must still switch the level
// object on, so showing the level cannot depend on something having spawned.
TEST_F(LevelSetUpTest, ALevelWithoutEnemiesSpawnsNoneButIsStillShown) {
    choose(0, 0, 0);
    LevelSpec spec;
    spec.enemies = 0;
    load(spec);
    frame();
    EXPECT_EQ(controller().TotalEnemy, 0);
    EXPECT_EQ(controller().TotalEnemyCount, 0);
    controller().EndDrownShot();
    EXPECT_TRUE(active("AllLevels/Level 1"));
    for (rl::GameObject* root : world.roots()) EXPECT_NE(root->tag(), "Enemy");
}

} // namespace
} // namespace ridgeline::test
