#include "SavePersistence.h"

namespace rl::app {

// SQLite's own commit is durable on a disk: nothing more to do.
void persistStore(SettingsStore&) {}

} // namespace rl::app
