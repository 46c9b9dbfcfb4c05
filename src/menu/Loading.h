#pragma once
// The start-up scene's loading panel: on its first frame it starts the menu
// music and, after `waitForSecond` seconds of game time (frozen while the
// time scale is 0, as it is behind the consent screen), loads the menu scene
// with a progress bar and a percentage label. The menu is built during the
// wait (World::prepareScene), so its load switches in at once.
#include <string>

#include "platform/reflect/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class Loading : public rl::Component {
    RL_COMPONENT(Loading)
public:
    static constexpr const char* kMenuScene = "Menu";

    float waitForSecond = 0.0f;
    rl::Ref<rl::ui::Image> loadingTopImage;      // the bar, filled 0..1
    rl::Ref<rl::ui::Text> loadingScreenProgress; // "n %"

    // Waits `waitForSecond` seconds of game time, then starts LoadAsynchronously.
    rl::Routine LoadScene(std::string sceneName);
    // The shared loading routine on this panel's bar and label.
    rl::Routine LoadAsynchronously(std::string sceneName);

    static void reflect(rl::TypeBuilder<Loading>& t) {
        t.field("waitForSecond", &Loading::waitForSecond)
            .field("loadingTopImage", &Loading::loadingTopImage)
            .field("loadingScreenProgress", &Loading::loadingScreenProgress)
            .op("LoadScene", &Loading::LoadScene)
            .op("LoadAsynchronously", &Loading::LoadAsynchronously);
    }

protected:
    void onStart() override;
};

} // namespace ridgeline
