#pragma once
// The level's sound-effect player: the head-shot sound that a head-shot kill
// asks for. A scene singleton: the first live one is `instance` (a destroyed
// one counts as unset), and it ends with its scene.
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class GamePlaySoundEffects : public rl::Component {
    RL_COMPONENT(GamePlaySoundEffects)
public:
    static inline rl::Ref<GamePlaySoundEffects> instance;

    rl::Ref<rl::AudioSource> _audioSource;
    std::string headShot = "headshot"; // clip name in the shared clip library

    // Plays `headShot` once through `_audioSource` (its volume, position and
    // bus) at full volume scale, over whatever that source is playing.
    void HeadShot();
    // Bindable from scenes; the game plays nothing for them.
    void GameWin() {}
    void GameLoss() {}

    static void reflect(rl::TypeBuilder<GamePlaySoundEffects>& t) {
        t.field("_audioSource", &GamePlaySoundEffects::_audioSource)
            .field("headShot", &GamePlaySoundEffects::headShot)
            .op("HeadShot", &GamePlaySoundEffects::HeadShot)
            .op("GameWin", &GamePlaySoundEffects::GameWin)
            .op("GameLoss", &GamePlaySoundEffects::GameLoss);
    }

protected:
    void onCreate() override;
};

} // namespace ridgeline
