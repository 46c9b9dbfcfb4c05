// playButtonClick apart from the rest of MenuLink.cpp: the audio headers and
// the reflection layer's Listener.h each declare an rl::Listener, so no file
// can include both.
#include "audio/AudioClipFiles.h"
#include "inventory/MenuLink.h"

namespace ridgeline::menu_link {

void playButtonClick() {
    if (AudioClipFiles::instance) AudioClipFiles::instance->PlayUIButtonSound();
}

} // namespace ridgeline::menu_link
