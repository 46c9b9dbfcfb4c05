/*
 * Answers from the entry's own stop flag before asking the mixer about its voice.
 */
#include "platform/audio/AudioEntry.h"

#include "platform/audio/Mixer.h"

namespace rl {

bool AudioEntry::isPlaying() const { return !stopped_ && mixer_ && mixer_->isPlaying(voice_); }

} // namespace rl
