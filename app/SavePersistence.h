#pragma once
// Keeping the settings store's file once it is written (app/desktop/ or
// app/web/, chosen by CMake). On the desktop the file on disk is the save. In
// the browser the save folder lives in the page's memory over IndexedDB
// (mounted and loaded by the page before the game starts): after every commit
// it is written back, so a reload or a closed tab loses at most the last
// frame's writes.

namespace rl {
class SettingsStore;
}

namespace rl::app {

void persistStore(SettingsStore& store);

} // namespace rl::app
