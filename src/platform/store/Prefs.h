#pragma once
// The store the running game reads and writes: game code calls prefs().
// The app (or a test) installs one with PrefsScope for as long as it lives.
#include "platform/store/SettingsStore.h"

namespace rl {

// The installed store; throws std::logic_error when none is installed.
SettingsStore& prefs();
bool hasPrefs();

class PrefsScope {
public:
    explicit PrefsScope(SettingsStore& store);
    ~PrefsScope();
    PrefsScope(const PrefsScope&) = delete;
    PrefsScope& operator=(const PrefsScope&) = delete;

private:
    SettingsStore* previous_;
};

} // namespace rl
