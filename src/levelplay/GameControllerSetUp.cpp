// Level set-up: the stored choices, the player's start and loadout at
// creation, the level counters on the first frame, and the enemy spawn when
// the cut shot ends.
#include <algorithm>

#include "audio/AudioClipFiles.h"
#include "levelplay/GameController.h"
#include "levelplay/SceneSwitches.h"
#include "levelplay/ShooterRig.h"
#include "levelplay/WeaponCatalogRead.h"
#include "levelplay/fairstart/SpawnRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/render/scene/Camera.h"
#include "platform/store/Prefs.h"
#include "progress/MissionInformation.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

namespace {

constexpr const char* kAllLevels = "AllLevels";
// Child of a level object with two jobs: its own position is the player's start, and its children
// are the enemy spawn points.
constexpr const char* kPlayerPosition = "PlayerPosition";
constexpr const char* kPlayerPositionSniper = "PlayerPositionSniper";
// Child of a level object whose number of children sets how many enemies the level has; here they
// are counted and not otherwise used.
constexpr const char* kLevelEnemy = "LevelEnemy";
constexpr const char* kPlayerHealth = "PlayerHealth";
constexpr const char* kHealthBar = "Health";

// Loadout defaults when the menu never stored a choice.
constexpr int kDefaultPrimary = 15;
constexpr int kDefaultSecondary = 17;
// A stored -1 means no second weapon, unlike a value never stored, which gives weapon 17.
constexpr int kNoSecondary = -1;
// Used in place of the mission's ammo for the guns handed out in sniper mode.
constexpr int kSniperModeAmmo = 99;
// The stored setting is multiplied by this for the mouse look: 0.5 becomes 5.
constexpr float kSensitivityScale = 10.0f;
constexpr float kSniperFarClip = 200.0f;
constexpr float kDefaultFarClip = 80.0f;

// Takes one number from the shared random generator per call, so adding or dropping a call shifts
// the draws that follow.
glm::quat randomYaw() {
    const float degrees = rl::Random::global().range(0.0f, 360.0f);
    return rl::quatFromEulerDegrees(glm::vec3(0.0f, degrees, 0.0f));
}

// Keeps the order of the children, so entry k is the position of child k; spawnEnemies relies on
// this. A null parent gives an empty list.
std::vector<glm::vec3> childPositions(const rl::GameObject* parent) {
    std::vector<glm::vec3> out;
    for (std::size_t i = 0; parent && i < parent->childCount(); ++i) out.push_back(parent->child(i)->position());
    return out;
}

// A missing parent or child counts as zero, which lets callers pass levelObject() unchecked.
int childCountOf(const rl::GameObject* parent, const char* child) {
    const rl::GameObject* c = parent ? parent->findChild(child) : nullptr;
    return c ? static_cast<int>(c->childCount()) : 0;
}

} // namespace

// ------------------------------------------------------------ creation

void GameController::onCreate() {
    // The order matters: the choices name the mode and the level, and hideLevelObjects finds
    // AllLevels, which placing the player depends on.
    readChoices();
    hideLevelObjects();
    applyGameSounds();

    switch (lastModeIndex) {
    case CampaignMode: SetUpCampaignMode(); break;
    case SniperMode:
        SetUpSniperMode();
        // Sniper mode has no move controls and no auto-fire. onStart skips AutoFireUpdate in this
        // mode, as that call would show a button again and apply the stored setting.
        setActive(moveController, false);
        setActive(_autoFireOn, false);
        setActive(_autoFireOff, false);
        rig().setAutoFire(false);
        break;
    case ZombieMode: SetUpZombieMode(); break;
    default: break; // an unknown mode places nothing
    }

    // The loadout comes before the camera step, because in sniper mode that step takes the weapons
    // away again and rebuilds the list. The rounds are counted last, so totalBullets covers the
    // final set.
    giveLoadout();
    applyCamera();
    totalBullets = PlayerBulletsCounts();
}

void GameController::readChoices() {
    rl::SettingsStore& store = rl::prefs();
    lastModeIndex = store.getInt(StaticKey::LastModeIndex, 0);
    lastStoryIndex = store.getInt(StaticKey::LastStoryIndex, 0);
    // The last mission is stored per story, so the story index has to be read first.
    lastMissionIndex = store.getInt(StaticKey::lastMissionIndexOf(lastStoryIndex), 0);
    LevelToPlay = store.getInt(StaticKey::LevelToPlay, StoredDefaults::LevelToPlay);
}

void GameController::hideLevelObjects() {
    // Looked up by name, replacing any reference set in the scene.
    AllLevels = rl::world().find(kAllLevels);
    rl::GameObject* levels = AllLevels.get();
    if (!levels) return;
    // The level to be played is hidden too. Its children can still be looked up for the start
    // position, and spawnEnemies shows it once the enemies are placed.
    for (std::size_t i = 0; i < levels->childCount(); ++i) levels->child(i)->setActive(false);
}

void GameController::applyGameSounds() {
    rl::GameObject* player = Player.get();
    if (!player) return;
    const bool on = readFlag(StaticKey::GlobalSoundsVolume, StoredDefaults::SoundFlag);
    // Inactive objects too: a weapon not in hand must stay silent when it is drawn later.
    for (rl::AudioSource* source : player->getComponentsInChildren<rl::AudioSource>(true)) source->setEnabled(on);
}

void GameController::giveLoadout() {
    const ShooterRig kit = rig();
    const Mission::MissionInformation* mission = currentMission();
    // With no catalog entry the weapons are still handed out, but with an ammo figure of zero.
    const int primaryAmmo = mission ? mission->PrimaryWeaponAmo : 0;
    const int secondaryAmmo = mission ? mission->SecondaryWeaponAmo : 0;
    const int grenades = mission ? mission->GrenadeAmo : 0;
    rl::SettingsStore& store = rl::prefs();

    // Each weapon given below must also be added to this list, since PlayerBulletsCounts sums just
    // the positions it holds.
    handedOut_.clear();
    const int primary = store.getInt(StaticKey::VantorPrimaryWeapon, kDefaultPrimary);
    ShooterRig::give(kit.weapon(primary), primaryAmmo);
    handedOut_.push_back(primary);

    const int secondary = store.getInt(StaticKey::VantorSecondaryWeapon, kDefaultSecondary);
    if (secondary != kNoSecondary) {
        ShooterRig::give(kit.weapon(secondary), secondaryAmmo);
        handedOut_.push_back(secondary);
        // The switch button is turned on here alone, so a player without a second weapon gets no
        // change to it.
        setActive(gunSwitchButton, true);
    }

    // Left out of handedOut_, so thrown grenades do not change the round count used for the
    // accuracy.
    if (grenades != 0) ShooterRig::give(kit.weapon(WeaponSlots::Grenade), grenades);
    // In sniper mode OnlySniperGuns replaces this choice with its own rifle.
    if (rl::WeaponSet* set = kit.weaponSet()) set->firstWeapon = primary;

    const float sensitivity = store.getFloat(StaticKey::AIMSensitivity, StoredDefaults::AIMSensitivity);
    if (rl::MouseLook* look = kit.mouseLook()) look->sensitivity = sensitivity * kSensitivityScale;
}

void GameController::applyCamera() {
    rl::Camera* camera = rig().camera();
    if (lastModeIndex == SniperMode) {
        if (camera) camera->farClipPlane = kSniperFarClip;
        // Kept outside the camera test, so the weapons are restricted even when the rig has no
        // camera.
        OnlySniperGuns();
    } else if (camera) {
        camera->farClipPlane = kDefaultFarClip;
    }
}

// ------------------------------------------------------------ placement

void GameController::SetUpCampaignMode() { placePlayer(kPlayerPosition); }
// Sniper missions start from their own object, and the enemy spawn for this mode uses the same
// one.
void GameController::SetUpSniperMode() { placePlayer(kPlayerPositionSniper); }
void GameController::SetUpZombieMode() { placePlayer(kPlayerPosition); }

void GameController::placePlayer(const char* startObject) {
    rl::GameObject* player = Player.get();
    rl::GameObject* level = levelObject();
    rl::GameObject* start = level ? level->findChild(startObject) : nullptr;
    // The player then stays where the scene put him, and the log names the object and the level,
    // for example PlayerPosition in level 4.
    if (!player || !start) {
        rl::logLine(std::string("level set-up: no player or no ") + startObject + " in level " +
                    std::to_string(LevelToPlay));
        return;
    }
    player->setPosition(start->position());
    // The start object also sets the player's size, so scaling it in the scene scales the player.
    player->transform().localScale = start->transform().localScale;
    player->transform().localRotation = randomYaw();
    // A fair start: facing where the enemies will be (the yaw above is still
    // drawn, so every later draw of the level stays as it was).
    const std::vector<glm::vec3> points = childPositions(start);
    // With no spawn points there is nothing to face, and the random yaw stays. Otherwise only the
    // turn about the vertical axis is set, so the player looks level even if the points lie higher
    // or lower.
    if (!points.empty()) {
        const float yaw = rules::yawToward(start->position(), rules::centreOf(points));
        player->transform().localRotation = rl::quatFromEulerDegrees(glm::vec3(0.0f, yaw, 0.0f));
    }
}

// ------------------------------------------------------------ armoury

void GameController::OnlySniperGuns() {
    const ShooterRig kit = rig();
    const int count = kit.weaponCount();
    for (int i = 0; i < count; ++i) {
        // Clears the whole kit, including what giveLoadout has just handed out. The weapons given
        // below are the ones left to the player.
        if (rl::Weapon* w = kit.weapon(i)) w->haveWeapon = false;
    }

    // The earlier entries name weapons now taken away; left in, their rounds would still be
    // counted.
    handedOut_.clear();
    const std::vector<SniperCatalogEntry> catalog = readSniperCatalog();
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const SniperCatalogEntry& item = catalog[i];
        // Two numberings meet here: purchases are stored by place in the catalog, weapons are
        // found by their kit position. A bought sniper rifle at catalog place 3 with
        // VantorWeaponOrderIndex 12 unlocks kit weapon 12.
        if (!item.isSniper || !readFlag(StaticKey::itemBuyStatusOf(static_cast<int>(i)), 0)) continue;
        ShooterRig::give(kit.weapon(item.VantorWeaponOrderIndex), kSniperModeAmmo);
        handedOut_.push_back(item.VantorWeaponOrderIndex);
    }
    // Given whatever has been bought, so a player with no purchases still has a rifle.
    ShooterRig::give(kit.weapon(WeaponSlots::SniperModeRifle), kSniperModeAmmo);
    // A bought catalog entry may be this same rifle; a second entry in the list would count its
    // rounds twice.
    if (std::find(handedOut_.begin(), handedOut_.end(), WeaponSlots::SniperModeRifle) == handedOut_.end()) {
        handedOut_.push_back(WeaponSlots::SniperModeRifle);
    }
    if (rl::WeaponSet* set = kit.weaponSet()) set->firstWeapon = WeaponSlots::SniperModeRifle;
}

float GameController::PlayerBulletsCounts() const {
    const ShooterRig kit = rig();
    int rounds = 0;
    // Reads the rounds held at the time of the call: at creation this gives the starting total,
    // after a win what is left.
    for (int position : handedOut_) rounds += ShooterRig::roundsHeld(kit.weapon(position));
    return static_cast<float>(rounds);
}

// ------------------------------------------------------------ first frame

void GameController::onStart() {
    runUpdate = true;
    // The previous level may have ended or been left with the scale at zero, which would hold this
    // one still.
    rl::world().setTimeScale(1.0f);
    dontRunAd = false;

    if (AudioClipFiles* audio = AudioClipFiles::instance.get()) {
        audio->SettingGlobalSoundAndMusicVolume();
        audio->PlayStoryMusic(lastModeIndex);
    }

    rl::SettingsStore& store = rl::prefs();
    // These counters outlast the scene in the store, so without the reset the kills of the last
    // level played would be added to this one.
    store.setInt(StaticKey::LevelKillShot, 0);
    store.setInt(StaticKey::LevelHeadShot, 0);
    store.setInt(StaticKey::MiniMapSize, 1);

    // Taken from the level object before any enemy exists, so the display has its numbers during
    // the cut shot. spawnEnemies uses the same child count for its passes.
    TotalEnemy = TotalEnemyCount = childCountOf(levelObject(), kLevelEnemy);

    rl::GameObject* health = rl::world().find(kPlayerHealth);
    PlayerHealth = health ? health->findChild(kHealthBar) : nullptr;

    levelBouns = healthBouns = timeBouns = headShotBouns = totalBouns = 0;
    const Mission::MissionInformation* mission = currentMission();
    // The clock already runs during the cut shot, because runUpdate is set above and onUpdate does
    // not wait for the enemies.
    levelTime = mission ? mission->timeToCompleteMission : 0.0f;

    if (lastModeIndex != SniperMode) AutoFireUpdate();
    GoToDrownShot();
}

// ------------------------------------------------------------ enemies

void GameController::SetUpEnemyCampaignMode() { spawnEnemies(campaignModeEnemy, kPlayerPosition); }
// The parent must be the object placePlayer used for the same mode, since the player was turned
// towards the middle of its children.
void GameController::SetUpEnemySniperMode() { spawnEnemies(sniperModeEnemy, kPlayerPositionSniper); }
void GameController::SetUpEnemyZombieMode() { spawnEnemies(zombieModeEnemy, kPlayerPosition); }

void GameController::spawnEnemies(const std::vector<rl::Ref<rl::GameObject>>& templates, const char* spawnParent) {
    rl::GameObject* level = levelObject();
    if (!level) return;
    rl::GameObject* points = level->findChild(spawnParent);
    rl::Random& random = rl::Random::global();
    // Read once before the loop, while placed grows with each enemy; spreadSpawn compares the two
    // to find a free point.
    const std::vector<glm::vec3> spots = childPositions(points);
    std::vector<glm::vec3> placed;
    // The count is taken again before each pass, as the level object may change under a spawn.
    for (int i = 0; i < childCountOf(level, kLevelEnemy); ++i) {
        // Template, point and yaw are drawn in this order before anything is checked, so a pass
        // that spawns nothing uses as many draws as one that does.
        const int a = random.range(0, static_cast<int>(templates.size()));
        const int pointCount = points ? static_cast<int>(points->childCount()) : 0;
        const int k = random.range(0, pointCount);
        const glm::quat yaw = randomYaw();
        // The bounds test covers an empty template list, where no index is valid.
        rl::GameObject* original = a < static_cast<int>(templates.size()) ? templates[a].get() : nullptr;
        rl::GameObject* point = points ? points->child(static_cast<std::size_t>(k)) : nullptr;
        if (!original || !point) {
            rl::logLine("level set-up: enemy " + std::to_string(i) + " has no template or spawn point");
            continue;
        }
        // The draws stay as they are; a point already taken moves the enemy to a free one.
        placed.push_back(rules::spreadSpawn(static_cast<std::size_t>(k), spots, placed));
        // Uses the position spreadSpawn settled on, which may differ from that of the point drawn.
        rl::world().instantiate(*original, placed.back(), yaw);
    }
    // Shown after the loop, also when some passes were skipped, so the enemies are in place before
    // the level appears.
    level->setActive(true);
}

} // namespace ridgeline
