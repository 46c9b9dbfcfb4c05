/*
 * Registers AudioClipFiles by asking for its static type.
 */
#include "audio/GameAudioTypes.h"

#include "audio/AudioClipFiles.h"

namespace ridgeline {

void registerGameAudioTypes() { AudioClipFiles::staticType(); }

} // namespace ridgeline
