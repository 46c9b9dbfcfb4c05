/*
 * Renders a note the first time it is asked for, then mixes the stored copy in at each later
 * start.
 */
#include "platform/audio/synth/NotePlayer.h"

#include <cmath>

namespace rl::synth {

template <class Voice>
void NotePlayer::playCached(const Voice& voice, const Note& note) {
    // Velocity is left out because it is applied while mixing. Pan is rounded to hundredths, so
    // tiny differences share one rendering.
    const Key key{&voice, note.pitch, framesFor(note.length), static_cast<int>(std::lround(note.pan * 100.0f))};
    auto found = rendered_.find(key);
    if (found == rendered_.end()) {
        found = rendered_.emplace(key, render(voice, note.pitch, note.length, note.pan)).first;
    }
    out_.addStereo(found->second, static_cast<std::int64_t>(framesFor(note.start)), note.velocity);
}

template void NotePlayer::playCached(const WavetableVoice&, const Note&);
template void NotePlayer::playCached(const FmVoice&, const Note&);

} // namespace rl::synth
