#include "SavePersistence.h"

#include <emscripten.h>

#include "platform/store/SettingsStore.h"

namespace rl::app {
namespace {

// The page's save folder (app/web/page/saves.js) writes itself back to
// IndexedDB; under Node (the tests) there is none and the files are real.
EM_JS(void, rl_persist_saves, (), {
    if (Module['ridgelineSaves']) Module['ridgelineSaves'].persist();
});

} // namespace

void persistStore(SettingsStore& store) {
    store.setCommitObserver([] { rl_persist_saves(); });
    // A damaged file moved aside at opening is a change to keep as well.
    rl_persist_saves();
}

} // namespace rl::app
