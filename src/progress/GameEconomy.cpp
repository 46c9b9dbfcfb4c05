/*
 * Adds to, subtracts from and checks five balances in the settings store. The component holds no
 * balance of its own, so each call sees what other code last stored, and the methods for each
 * currency differ only in their key, except that adding stars has a ceiling.
 */
#include "progress/GameEconomy.h"

#include "platform/store/Prefs.h"
#include "progress/KeptAliveSingleton.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(GameEconomy)

namespace {

int balance(std::string_view key) { return rl::prefs().getInt(key, 0); }

// There is no floor at zero: taking 8 from a balance of 5 stores -3, so the matching CheckRequired
// method has to be asked first.
void subtract(std::string_view key, int amount) { rl::prefs().setInt(key, wrappingDifference(balance(key), amount)); }

// The comparison is inclusive, so a balance of 50 covers a price of 50.
bool holdsAtLeast(std::string_view key, int amount) { return balance(key) >= amount; }

} // namespace

void GameEconomy::onCreate() { claimKeptAliveInstance(instance, *this); }

void GameEconomy::AddCash(int c) { addToStoredInt(StaticKey::Cash, c); }
void GameEconomy::SubtractCash(int c) { subtract(StaticKey::Cash, c); }
bool GameEconomy::CheckRequiredCash(int c) const { return holdsAtLeast(StaticKey::Cash, c); }

void GameEconomy::AddMedal(int m) { addToStoredInt(StaticKey::Medal, m); }
void GameEconomy::SubtractMedal(int m) { subtract(StaticKey::Medal, m); }
bool GameEconomy::CheckRequiredMedal(int m) const { return holdsAtLeast(StaticKey::Medal, m); }

void GameEconomy::AddStar(int s) {
    // All or nothing: stars are never added in part.
    const int sum = wrappingSum(balance(StaticKey::Star), s);
    // The limit itself is allowed: 100 plus 5 stores 105, while 100 plus 6 leaves 100.
    if (sum <= StarLimit) rl::prefs().setInt(StaticKey::Star, sum);
}
void GameEconomy::SubtractStar(int s) { subtract(StaticKey::Star, s); }
bool GameEconomy::CheckRequiredStar(int s) const { return holdsAtLeast(StaticKey::Star, s); }

void GameEconomy::AddGrenade(int g) { addToStoredInt(StaticKey::Grenade, g); }
void GameEconomy::SubtractGrenade(int g) { subtract(StaticKey::Grenade, g); }
bool GameEconomy::CheckRequiredGrenade(int g) const { return holdsAtLeast(StaticKey::Grenade, g); }

void GameEconomy::AddArmor(int a) { addToStoredInt(StaticKey::Armor, a); }
void GameEconomy::SubtractArmor(int a) { subtract(StaticKey::Armor, a); }
bool GameEconomy::CheckRequiredArmor(int a) const { return holdsAtLeast(StaticKey::Armor, a); }

} // namespace ridgeline
