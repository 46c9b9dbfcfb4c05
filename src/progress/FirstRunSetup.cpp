/*
 * Seeds the settings store with starting balances, statistics and weapon choices when the
 * GameFirstRun flag reads 0, as it also does when absent. The start callback decides whether to
 * seed, and the seeding method sets the flag.
 */
#include "progress/FirstRunSetup.h"

#include "platform/store/Prefs.h"
#include "progress/StaticKey.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(FirstRunSetup)

void FirstRunSetup::onStart() {
    if (rl::prefs().getInt(StaticKey::GameFirstRun, 0) == 0) CreateGameDefaults();
}

// Does not look at the flag itself: a call through the registered op overwrites current balances
// and statistics with the starting values.
void FirstRunSetup::CreateGameDefaults() {
    rl::SettingsStore& store = rl::prefs();
    store.setInt(StaticKey::GameFirstRun, 1);
    store.setInt(StaticKey::Cash, 50);
    store.setInt(StaticKey::Medal, 5);
    store.setInt(StaticKey::Star, 0);
    store.setInt(StaticKey::Grenade, 5);
    store.setInt(StaticKey::Armor, 2);
    store.setInt(StaticKey::TotalEnemyKillShot, 0);
    store.setInt(StaticKey::TotalEnemyKillHeadShot, 0);
    store.setFloat(StaticKey::ShotAccuracy, 0.0f);
    store.setFloat(StaticKey::LongestShot, 0.0f);
    store.setInt(StaticKey::GamePlayTime, 0);
    // The first catalog weapon is owned from the start.
    store.setInt(StaticKey::itemBuyStatusOf(0), 1);
    store.setInt(StaticKey::VantorPrimaryWeapon, 2);
    store.setInt(StaticKey::VantorSecondaryWeapon, -1); // no secondary weapon
}

} // namespace ridgeline
