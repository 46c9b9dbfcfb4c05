/*
 * Writes a level scene as JSON text, puts it in a scratch content folder and loads it into the
 * test's world. SetUp() makes the component types known by name, creates the folder with an empty
 * weapon catalog and a bare menu, and registers a builder for both scenes. After that load() joins
 * the pieces through levelScene() and writes Level.json for the builder. The pieces point at one
 * another by path, such as "/Hud/Controls/Clock" in controller() for an object made in hud(), so a
 * rename has to be made on both sides.
 */
#include "LevelFixture.h"

#include "inventory/InventoryTypes.h"
#include "levelplay/LevelPlayTypes.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/console/ObjectSearch.h"
#include "platform/engine/Log.h"
#include "platform/kits/shooter/ShooterTypes.h"
#include "platform/reflect/SceneFile.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/UiTypes.h"
#include "progress/ProgressTypes.h"

namespace ridgeline::test {

namespace {

// Nothing is escaped here or in the other builders, so names and titles must hold no quotes or
// backslashes.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// std::to_string writes a float in plain notation with six decimals, so 2.5 becomes 2.500000,
// which JSON accepts. Infinity or NaN would not be a JSON number.
std::string vec(float x, float y, float z) {
    return "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + "]";
}

// The Text component is what LevelTest::text() reads, so an object whose text a test checks has to
// be made here.
std::string label(const std::string& name) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "Text" } ] })";
}

std::string mission(const char* title, int primary, int secondary, int grenades, float time, int cash, int medals) {
    return std::string(R"({ "missionTitle": ")") + title + R"(", "PrimaryWeaponAmo": )" + std::to_string(primary) +
           R"(, "SecondaryWeaponAmo": )" + std::to_string(secondary) + R"(, "GrenadeAmo": )" + std::to_string(grenades) +
           R"(, "timeToCompleteMission": )" + std::to_string(time) + R"(, "missionCashReward": )" + std::to_string(cash) +
           R"(, "missionMedalReward": )" + std::to_string(medals) + " }";
}

// Mission 0 of story 0 takes its numbers from FixtureMission and mission 1 its grenades from
// kMission1Grenades, so tests can compare against the same constants. Both stories name "Level" as
// their scene, the one SetUp() registers, which is why going on to another mission loads this same
// file again.
std::string catalog() {
    const std::string story0 = "[" + mission(FixtureMission::title, FixtureMission::primaryAmmo, FixtureMission::secondaryAmmo, 0,
                                             FixtureMission::time, FixtureMission::cash, FixtureMission::medals) +
                               ", " + mission("Convoy", 40, 14, kMission1Grenades, 200, 150, 1) + ", " +
                               mission("Ridge", 50, 20, 1, 100, 300, 3) + "]";
    // Two missions only, with a 90 s limit: mission 1 is the last of this story, and the star
    // tests count their time left against those 90 s.
    const std::string story1 = "[" + mission("Quay", 20, 10, 0, 90, 100, 1) + ", " + mission("Cranes", 25, 10, 0, 90, 120, 1) + "]";
    return R"({ "name": "GameData", "components": [ { "type": "GameData",
        "allModeInformation": [ { "modeName": "Campaign" }, { "modeName": "Sniper" }, { "modeName": "Zombie" } ],
        "allStoryInformation": [ { "storyName": "Desert", "storySceneName": "Level", "allMissionInformation": )" +
           story0 + R"( }, { "storyName": "Harbor", "storySceneName": "Level", "allMissionInformation": )" + story1 +
           " } ] } ] }";
}

// The kit's player: 26 weapon slots, weapon i with i rounds in its magazine;
// slot 15 (the default primary) is put away and carries a sound.
std::string player() {
    std::string slots, order;
    // One loop writes both the order list and the weapon objects, so entry i of weaponOrder and
    // child i are the same weapon.
    for (int i = 0; i < 26; ++i) {
        const std::string name = "W" + std::to_string(i);
        order += (i ? ", " : "") + quoted(name);
        // Slot 10 is the thrown weapon, whose ammo the tests read back as the grenade counter. A
        // gun counter test needs another slot in hand.
        const char* kind = i == 0 ? "Melee" : i == 10 ? "Thrown" : "Gun";
        // Rounds equal to the slot number tell the slots apart and feed the accuracy test: slots 6
        // and 8 start with 6 and 8 rounds on top of the mission's 30 and 12, which makes 56.
        std::string components = R"({ "type": "Weapon", "kind": ")" + std::string(kind) + R"(", "bulletsLeft": )" +
                                 std::to_string(i) + " }";
        if (i == 15) components += R"(, { "type": "AudioSource", "playOnEnable": false })";
        slots += (i ? ", " : "") + std::string(R"({ "name": ")") + name + R"(", "active": false, "components": [ )" +
                 components + " ] }";
    }
    // 100 of 200 hit points leaves room above and below, so 150 fills the health bar to 0.75. The
    // three overlay references have no leading slash and name children of "FPS Player" itself,
    // while paths in other pieces that begin with a slash start at a scene root.
    return R"({ "name": "Player", "children": [
        { "name": "FPS Player", "components": [
            { "type": "ShooterPlayer", "hitPoints": 100, "maximumHitPoints": 200,
              "painFade": "PainFade", "crosshair": "KitCrosshair", "hitMarker": "HitMarker" },
            { "type": "AudioSource", "playOnEnable": false } ],
          "children": [ { "name": "PainFade", "active": false }, { "name": "KitCrosshair" }, { "name": "HitMarker" } ] },
        { "name": "FPS Weapons", "components": [ { "type": "WeaponSet", "weaponOrder": [ )" +
           order + R"( ] } ], "children": [ )" + slots + R"( ] },
        { "name": "FPS Camera", "components": [ { "type": "MouseLook" } ],
          "children": [ { "name": "Main Camera", "components": [ { "type": "Camera" } ] } ] } ] })";
}

// Point j stands at (2j, 0, 20 + j), so P2 is at (4, 0, 22) and no two points share a place. A
// count of 0 gives an empty string, which leaves a valid empty array around it.
std::string points(int count) {
    std::string out;
    for (int j = 0; j < count; ++j) {
        out += (j ? ", " : "") + std::string(R"({ "name": "P)") + std::to_string(j) + R"(", "position": )" +
               vec(2.0f * j, 0.0f, 20.0f + j) + " }";
    }
    return out;
}

// The x of both start objects is 10 times the level's index, so a position tells which level it
// came from: level 2 starts at (20, 0, 5) in PlayerPosition and (20, 8, -40) in
// PlayerPositionSniper. The sniper start also has a scale of 1.5, which sets it apart from the
// plain one.
std::string levels(const LevelSpec& spec) {
    std::string out;
    for (int i = 0; i < spec.levels; ++i) {
        std::string markers;
        // The number of markers is the enemy total of the level, so the default 5 appears as the
        // second number of "3 / 5" in the counter.
        for (int e = 0; e < spec.enemies; ++e) markers += (e ? ", " : "") + std::string(R"({ "name": "E)") + std::to_string(e) + "\" }";
        out += (i ? ", " : "") + std::string(R"({ "name": "Level )") + std::to_string(i) + R"(", "children": [
            { "name": "PlayerPosition", "position": )" + vec(10.0f * i, 0.0f, 5.0f) + R"(, "scale": [1, 1, 1],
              "children": [ )" + points(spec.campaignPoints) + R"( ] },
            { "name": "PlayerPositionSniper", "position": )" + vec(10.0f * i, 8.0f, -40.0f) + R"(, "scale": [1.5, 1.5, 1.5],
              "children": [ )" + points(spec.sniperPoints) + R"( ] },
            { "name": "LevelEnemy", "children": [ )" + markers + " ] } ] }";
    }
    return out;
}

std::string drone(const LevelSpec& spec) {
    // The bare object stays in the scene so that the controller's "/DroneRig" path still finds
    // something. With no Animator there is no clip event either, so tests on this rig call
    // EndDrownShot() themselves.
    if (!spec.withDrone) return R"({ "name": "DroneRig", "active": false })";
    const std::string s = std::to_string(spec.droneSeconds);
    std::string clips, transitions;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // The same string s sets the clip's length, its last key and its event, so EndDrownShot is
        // called at the moment the flight ends. With droneSeconds at 1 all three are at 1.000000.
        clips += (i ? ", " : "") + std::string(R"({ "name": "Fly)") + n + R"(", "length": )" + s +
                 R"(, "tracks": [ { "path": "Views", "property": "Position", "keys": [ { "time": 0, "value": [0, 0, 0] },
                      { "time": )" + s + R"(, "value": [0, 0, 10] } ] } ],
                    "events": [ { "time": )" + s + R"(, "operation": "CallByEvent.EndDrownShot" } ] })";
        // Triggers are the bare numbers "0", "1" and "2", and each one starts the clip with that
        // number, such as "1" for Fly1.
        transitions += (i ? ", " : "") + std::string(R"({ "trigger": ")") + n + R"(", "clip": "Fly)" + n + "\" }";
    }
    return R"({ "name": "DroneRig", "active": false, "components": [
        { "type": "Animator", "clips": [ )" + clips + R"( ], "transitions": [ )" + transitions + R"( ] },
        { "type": "CallByEvent" },
        { "type": "DroneShots", "_allDroneShots": "Views", "_animator": "/DroneRig",
          "xPos": "/Hud/CutShot/X", "yPos": "/Hud/CutShot/Y", "zPos": "/Hud/CutShot/Z" } ],
      "children": [ { "name": "Views", "children": [
          { "name": "View0", "active": false, "children": [ { "name": "Camera", "position": [-3.4, 7.6, 123.4] } ] } ] } ] })";
}

// The starting states matter to the tests: the pause, complete, fail, loading and cut shot screens
// are inactive, so finding one active proves that the controller opened it. The stars start grey
// for the same reason, as a star that was won takes another colour.
std::string hud() {
    return R"({ "name": "Hud", "children": [
        { "name": "Controls", "children": [
            { "name": "Move" }, { "name": "AutoFireOn" }, { "name": "AutoFireOff" },
            { "name": "GunSwitch", "active": false }, { "name": "HealthPack", "active": false },
            { "name": "AmmoPack", "active": false }, )" +
           label("EnemyCount") + ", " + label("GrenadeCount") + ", " + label("GunAmmo") + ", " + label("Objective") + ", " +
           label("Clock") + R"( ] },
        { "name": "Crosshair" },
        { "name": "CutShot", "active": false, "children": [ )" +
           label("Objective") + ", " + label("X") + ", " + label("Y") + ", " + label("Z") + R"( ] },
        { "name": "Pause", "active": false, "children": [ )" + label("Objective") + R"( ] },
        { "name": "Complete", "active": false, "children": [ )" +
           label("LevelBonus") + ", " + label("HealthBonus") + ", " + label("TimeBonus") + ", " + label("HeadShotBonus") + ", " +
           label("TotalBonus") + R"(,
            { "name": "Star0", "components": [ { "type": "Image", "color": "#404040FF" } ] },
            { "name": "Star1", "components": [ { "type": "Image", "color": "#404040FF" } ] },
            { "name": "Star2", "components": [ { "type": "Image", "color": "#404040FF" } ] } ] },
        { "name": "Fail", "active": false },
        { "name": "Loading", "active": false, "children": [
            { "name": "Bar", "components": [ { "type": "Image", "fillAmount": 0 } ] }, )" +
           label("Percent") + R"( ] },
        { "name": "HeadShotBanner", "components": [ { "type": "Animator" } ] } ] })";
}

// Entries with a dollar sign name templates of levelScene(), not objects of the scene. The star
// colour FFC800 is 255, 200, 0, which is the gold of (1, 200/255, 0) that the outcome tests
// compare with.
std::string controller() {
    return R"({ "name": "GameController", "components": [ { "type": "GameController",
        "Player": "/Player",
        "levelText": "/Hud/Controls/Objective", "levelText1": "/Hud/CutShot/Objective", "levelText2": "/Hud/Pause/Objective",
        "levelStars": [ "/Hud/Complete/Star0", "/Hud/Complete/Star1", "/Hud/Complete/Star2" ],
        "starColor": "#FFC800FF", "headShotAnimator": "/Hud/HeadShotBanner",
        "healthPackButton": "/Hud/Controls/HealthPack", "amoPackButton": "/Hud/Controls/AmmoPack",
        "gunSwitchButton": "/Hud/Controls/GunSwitch",
        "campaignModeEnemy": [ "$Soldier", "$Soldier" ], "sniperModeEnemy": [ "$Marksman" ], "zombieModeEnemy": [ "$Walker" ],
        "moveController": "/Hud/Controls/Move", "gameControllerUi": "/Hud/Controls", "_crosshair": "/Hud/Crosshair",
        "gamePauseScreen": "/Hud/Pause", "gameCompleteScreen": "/Hud/Complete", "gameFailScreen": "/Hud/Fail",
        "gameCutShotScreen": "/Hud/CutShot", "gameLoadingScreen": "/Hud/Loading",
        "loadingTopImage": "/Hud/Loading/Bar", "loadingScreenProgress": "/Hud/Loading/Percent",
        "TotalEnemyCountText": "/Hud/Controls/EnemyCount", "TotalGrenadeCountText": "/Hud/Controls/GrenadeCount",
        "TotalGunAmoCountText": "/Hud/Controls/GunAmmo",
        "levelBounsText": "/Hud/Complete/LevelBonus", "healthBounsText": "/Hud/Complete/HealthBonus",
        "timeBounsText": "/Hud/Complete/TimeBonus", "headShotBounsText": "/Hud/Complete/HeadShotBonus",
        "totalBounsText": "/Hud/Complete/TotalBonus",
        "levelTimeText": "/Hud/Controls/Clock", "_droneShots": "/DroneRig",
        "_autoFireOn": "/Hud/Controls/AutoFireOn", "_autoFireOff": "/Hud/Controls/AutoFireOff" } ] })";
}

std::string levelScene(const LevelSpec& spec) {
    // The include names a file under the content folder, so catalogs/weapons.json has to exist
    // before the scene is loaded. A test that wants other weapons calls writeWeaponCatalog()
    // before load().
    std::string objects = catalog() + R"(, { "name": "Wallet", "components": [ { "type": "GameEconomy" } ] },
        { "name": "Inventory", "components": [ { "type": "GameInventory",
            "allInventoryInformation": { "$include": "catalogs/weapons.json" } } ] })";
    if (spec.withAds) objects += R"(, { "name": "Ads", "components": [ { "type": "AdsManager" } ] })";
    objects += R"(, { "name": "Sounds", "components": [ { "type": "AudioSource", "playOnEnable": false },
                    { "type": "GamePlaySoundEffects", "_audioSource": "/Sounds" } ] })";
    objects += ", " + player() + R"(, { "name": "AllLevels", "children": [ )" + levels(spec) + " ] }";
    objects += R"(, { "name": "PlayerHealth", "children": [ { "name": "Health", "components": [ { "type": "Image" } ] } ] })";
    objects += ", " + drone(spec) + ", " + hud() + ", " + controller();
    return R"({ "templates": [ { "name": "Soldier", "tag": "Enemy" }, { "name": "Marksman", "tag": "Enemy" },
                               { "name": "Walker", "tag": "Enemy" } ],
               "objects": [ )" + objects + " ] }";
}

} // namespace

void LevelTest::SetUp() {
    rl::DebugLog::instance().setEcho(false);
    // Scene files name their components by type, such as "GameController", so the types are made
    // known before a scene is read. For Camera and AdsManager this is a call of staticType() with
    // its result dropped.
    rl::registerUiTypes();
    rl::registerAnimationTypes();
    rl::registerAudioTypes();
    rl::Camera::staticType();
    registerProgressTypes();
    registerLevelPlayTypes();
    rl::registerShooterTypes();
    registerInventoryTypes();
    AdsManager::staticType();

    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id with the suite and test names keeps tests that run side by side out of each
    // other's folders.
    root = std::filesystem::temp_directory_path() /
           ("ridgeline-levelplay-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    // Clears what an aborted run with the same process id may have left. It has to come before the
    // folders are made, and it is no error when nothing is there.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "catalogs");
    // The level scene holds the weapon catalog for the sniper-mode set-up.
    writeWeaponCatalog("[]");
    std::ofstream(root / "scenes" / "Menu.json") << R"({ "objects": [ { "name": "MenuRoot" } ] })";
    const std::string contentRoot = root.string();
    for (const char* name : {"Level", "Menu"}) {
        const std::string scene = name;
        // The name and folder are captured by value because the builder is made later, when a
        // scene is loaded, and by then the loop's variables are gone. Level.json need not exist
        // yet at this point.
        world.registerScene(scene, [contentRoot, scene] {
            return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/" + scene + ".json");
        });
    }
}

void LevelTest::load(const LevelSpec& spec) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next line loads it. Opening it also empties the old file, which lets one test load several
    // different levels in turn.
    std::ofstream(root / "scenes" / "Level.json") << levelScene(spec);
    // A failed ASSERT returns from load() alone; the calling test runs on.
    ASSERT_TRUE(world.loadSceneNow("Level"));
}

void LevelTest::writeWeaponCatalog(const std::string& json) const { std::ofstream(root / "catalogs" / "weapons.json") << json; }

// Splits at the first slash: "Player/FPS Player/PainFade" looks for the root "Player" and then for
// "FPS Player/PainFade" below it. A path without a slash is the root itself. The result is null
// when the root is missing, and active() and text() use it unchecked, so they need a path that
// exists.
rl::GameObject* LevelTest::object(const std::string& path) const {
    const auto slash = path.find('/');
    rl::GameObject* top = rl::search::rootNamed(world, path.substr(0, slash));
    if (!top || slash == std::string::npos) return top;
    return top->findPath(path.substr(slash + 1));
}

// Null when the level was loaded with withAds off.
AdsManager* LevelTest::ads() const {
    rl::GameObject* o = object("Ads");
    return o ? o->getComponent<AdsManager>() : nullptr;
}

} // namespace ridgeline::test
