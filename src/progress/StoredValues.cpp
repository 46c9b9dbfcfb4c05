/*
 * Wraps the integer calls of the store that rl::prefs() returns, fetched anew on each call.
 */
#include "progress/StoredValues.h"

#include "platform/store/Prefs.h"

namespace ridgeline {

bool readFlag(std::string_view key, int defaultValue) { return rl::prefs().getInt(key, defaultValue) != 0; }

void writeFlag(std::string_view key, bool on) { rl::prefs().setInt(key, on ? 1 : 0); }

// An absent key counts as 0, so adding 50 and then 20 leaves 70.
void addToStoredInt(std::string_view key, int amount) {
    rl::SettingsStore& store = rl::prefs();
    store.setInt(key, wrappingSum(store.getInt(key, 0), amount));
}

} // namespace ridgeline
