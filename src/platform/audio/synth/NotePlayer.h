#pragma once
// Plays instrument notes into a loop. A loop repeats its chords, so each
// distinct note (voice, pitch, length, pan) is rendered once and then only
// added again at its other places, scaled by velocity: most of the cost of
// a music loop is the few notes it actually has.
#include <cstddef>
#include <map>
#include <tuple>

#include "platform/audio/synth/Instruments.h"
#include "platform/audio/synth/LoopBuffer.h"

namespace rl::synth {

class NotePlayer {
public:
    explicit NotePlayer(LoopBuffer& out) : out_(out) {}

    void play(const WavetableVoice& voice, const Note& note) { playCached(voice, note); }
    void play(const FmVoice& voice, const Note& note) { playCached(voice, note); }

private:
    template <class Voice>
    void playCached(const Voice& voice, const Note& note);

    using Key = std::tuple<const void*, int, std::size_t, int>;
    LoopBuffer& out_;
    std::map<Key, Stereo> rendered_;
};

} // namespace rl::synth
