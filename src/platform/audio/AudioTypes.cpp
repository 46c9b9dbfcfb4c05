/*
 * Asks AudioSource for its static type, which is enough to register it.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioSource.h"

namespace rl {

void registerAudioTypes() { AudioSource::staticType(); }

} // namespace rl
