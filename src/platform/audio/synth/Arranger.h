#pragma once
// Helpers for laying music out on a bar grid: drum patterns written as text,
// chords voiced into a register, arpeggios and a scale-walking melody.
#include <cstdint>
#include <vector>

#include "platform/audio/synth/Instruments.h"
#include "platform/audio/synth/MusicTheory.h"
#include "platform/audio/synth/NotePlayer.h"
#include "platform/audio/synth/Percussion.h"

namespace rl::synth {

// 4/4 time in sixteenth-note steps.
struct Grid {
    double bpm = 100.0;
    int bars = 8;

    static constexpr int kStepsPerBar = 16;
    double stepSeconds() const { return 15.0 / bpm; }
    double barSeconds() const { return stepSeconds() * kStepsPerBar; }
    double at(int bar, double step) const { return bar * barSeconds() + step * stepSeconds(); }
    std::size_t frames() const { return framesFor(bars * barSeconds()); }
};

// One character per sixteenth: 'X' accent, 'x' hit, 'g' ghost, '.' rest.
// Returns 0 for a rest.
float stepVelocity(char c);

// Plays `hit` wherever the 16-step pattern has a hit, in bars [firstBar, lastBar].
void drumPattern(LoopBuffer& out, const Grid& grid, const Mono& hit, const char* pattern, float gain,
                 float pan, int firstBar, int lastBar);

// The chord's tones moved by octaves into [low, low + 12): close voicing,
// so successive chords move smoothly.
std::vector<int> voiceInRange(const Chord& chord, int low);
int rootInRange(const Chord& chord, int low);

// The key's scale with any chord tone that falls outside it raised or
// lowered in place (G becomes G# over E major in A minor).
std::vector<int> scaleOverChord(int tonic, const Scale& scale, const Chord& chord);

// A phrase of melody for one bar: rhythm from a few stock figures, pitches
// that land on chord tones on the strong beats and step through the scale in
// between. `pitch` carries the line from bar to bar.
void melodyBar(NotePlayer& notes, const FmVoice& voice, const Grid& grid, int bar, const Chord& chord,
               int tonic, const Scale& scale, int low, int high, int& pitch, Rng& rng);

} // namespace rl::synth
