/*
 * Holds a bare pointer to the installed store; each scope restores the one before it, so nested
 * scopes must end in reverse order.
 */
#include "platform/store/Prefs.h"

#include <stdexcept>

namespace rl {

namespace {
SettingsStore* g_prefs = nullptr;
}

SettingsStore& prefs() {
    if (!g_prefs) throw std::logic_error("no settings store is installed");
    return *g_prefs;
}

bool hasPrefs() { return g_prefs != nullptr; }

PrefsScope::PrefsScope(SettingsStore& store) : previous_(g_prefs) { g_prefs = &store; }

PrefsScope::~PrefsScope() { g_prefs = previous_; }

} // namespace rl
