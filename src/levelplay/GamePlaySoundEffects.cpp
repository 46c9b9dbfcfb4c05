#include "levelplay/GamePlaySoundEffects.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundManager.h"
#include "platform/engine/GameObject.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(GamePlaySoundEffects)

void GamePlaySoundEffects::onCreate() {
    if (!instance) instance = this;
}

void GamePlaySoundEffects::HeadShot() {
    rl::AudioSource* source = _audioSource.get();
    // A source that is switched off plays nothing, one-shots included.
    if (!source || !source->isActiveAndEnabled() || !rl::hasSoundManager()) return;
    rl::VoiceSettings settings;
    settings.bus = rl::AudioBus::Sounds;
    settings.volume = source->volume * 1.0f;
    if (source->spatial) settings.position = source->gameObject().position();
    // A voice of its own, so a second head shot overlaps the first.
    rl::soundManager().mixer().play(rl::ClipLibrary::shared().find(headShot), settings);
}

} // namespace ridgeline
