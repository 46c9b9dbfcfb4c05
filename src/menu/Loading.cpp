#include "menu/Loading.h"

#include "audio/AudioClipFiles.h"
#include "menu/SceneLoadingRoutine.h"
#include "platform/engine/World.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(Loading)

void Loading::onStart() {
    startRoutine(LoadScene(kMenuScene));
    // The audio object may be missing from a stripped-down scene; nothing to play then.
    if (AudioClipFiles* audio = AudioClipFiles::instance.get()) audio->PlayBackgroundMusic();
}

rl::Routine Loading::LoadScene(std::string sceneName) {
    // Built during the wait, so the menu takes input as soon as the wait ends.
    rl::world().prepareScene(sceneName);
    co_await rl::waitSeconds(waitForSecond);
    startRoutine(LoadAsynchronously(std::move(sceneName)));
}

rl::Routine Loading::LoadAsynchronously(std::string sceneName) {
    return loadSceneWithProgress(std::move(sceneName), loadingTopImage, loadingScreenProgress);
}

} // namespace ridgeline
