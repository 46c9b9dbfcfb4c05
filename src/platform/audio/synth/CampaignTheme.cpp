/*
 * Renders a sixteen-bar D minor loop for strings, bass, horn and drums and returns it as one
 * stereo clip. Pitched notes go through a NotePlayer, which mixes into the shared LoopBuffer; drum
 * hits are made once as mono clips and placed in the same buffer by step patterns. The echo works
 * on whatever the buffer already holds, so it runs after the last part is written and before
 * finish saturates and scales the result.
 */
#include "platform/audio/synth/Arranger.h"
#include "platform/audio/synth/NotePlayer.h"
#include "platform/audio/synth/Themes.h"

namespace rl::synth {

namespace {

// Bars and steps count from zero, and a step is a sixteenth of a bar: {5, 8, 8, 76} starts halfway
// through the sixth bar and fills the rest of it. Pitch is a MIDI number.
struct HornNote {
    int bar;
    int step;
    int steps;
    int pitch;
};

// Written, not generated: a call in two phrases over the chords below.
constexpr HornNote kHornLine[] = {
    {4, 8, 4, 69}, {4, 12, 4, 74}, {5, 0, 8, 77}, {5, 8, 8, 76}, {6, 0, 16, 74}, {7, 0, 8, 73}, {7, 8, 8, 76},
    {8, 8, 4, 69}, {8, 12, 4, 74}, {9, 0, 12, 72}, {9, 12, 4, 69}, {10, 0, 8, 70}, {10, 8, 8, 65},
    {11, 0, 8, 67}, {11, 8, 8, 64},
    {12, 0, 8, 70}, {12, 8, 8, 74}, {13, 0, 16, 74}, {14, 0, 8, 73}, {14, 8, 8, 69}, {15, 0, 16, 76},
};

} // namespace

ClipPtr campaignTheme() {
    const Grid grid{112.0, 16};
    const Chord dm{50, Quality::Minor}, bb{46, Quality::Major}, c{48, Quality::Major};
    const Chord gm{43, Quality::Minor}, a{45, Quality::Major};
    // Read by bar number, so the table needs one entry for each bar of the grid. The closing A
    // major is the dominant of D minor and pulls the loop back to its first chord.
    const Chord chords[16] = {dm, dm, bb, c, dm, dm, gm, a, dm, dm, bb, c, gm, bb, a, a};
    LoopBuffer out(grid.frames());
    NotePlayer notes(out);

    // Low strings: many detuned saws, slow bow, a little vibrato.
    const Wavetable saw = Wavetable::saw(16);
    // NotePlayer keys its cache on the address of a voice, and the voice points at its table, so
    // both stay in place and unchanged while notes are played.
    const WavetableVoice strings{&saw, 4, 12.0f, 0.7f, 5.5f, 8.0f, 1200.0f, {0.6f, 0.5f, 0.85f, 0.9f}, 0.15f};
    const Wavetable bassTable = Wavetable::saw(10);
    const WavetableVoice bass{&bassTable, 1, 0.0f, 0.0f, 0.0f, 0.0f, 500.0f, {0.004f, 0.12f, 0.25f, 0.05f}, 0.5f};
    const FmVoice horn{1.0f, 2.2f, 0.6f, {0.08f, 0.3f, 0.8f, 0.3f}, 0.16f};

    const double bar = grid.barSeconds();
    for (int b = 0; b < grid.bars; ++b) {
        const Chord& chord = chords[b];
        for (int tone : voiceInRange(chord, 50)) notes.play(strings, Note{grid.at(b, 0), bar, tone, 1.0f, 0.0f});
        notes.play(strings, Note{grid.at(b, 0), bar, rootInRange(chord, 38), 0.8f, 0.0f});

        // Galloping ostinato: an eighth and two sixteenths, every beat.
        const int root = rootInRange(chord, 38);
        for (int step = 0; step < Grid::kStepsPerBar; ++step) {
            // Skipping remainder 1 leaves steps 0, 2 and 3 of every beat, so the note on 0 has an
            // eighth to itself.
            if (step % 4 == 1) continue;
            const float velocity = step % 4 == 0 ? 1.0f : 0.65f;
            notes.play(bass, Note{grid.at(b, step), grid.stepSeconds() * 0.8, root, velocity});
        }
    }
    for (const HornNote& n : kHornLine) {
        // Holding 95% of the written length separates the notes slightly: 8 steps are held for
        // 7.6, and the release fades across the join.
        notes.play(horn, Note{grid.at(n.bar, n.step), n.steps * grid.stepSeconds() * 0.95, n.pitch, 1.0f, -0.15f});
    }

    const Mono kick = kickDrum(50.0f, 0.22f);
    const Mono snare = snareDrum(21, 210.0f);
    const Mono hat = hiHat(22, 0.02f);
    const Mono tomHigh = tomDrum(140.0f);
    const Mono tomLow = tomDrum(90.0f);
    const int last = grid.bars - 1;
    drumPattern(out, grid, kick, "X.......X.x.....", 0.8f, 0.0f, 0, last);
    // Marching snare: accents on two and four, ghost strokes rolling between.
    drumPattern(out, grid, snare, "g.ggX.g.g.ggX.gg", 0.4f, 0.1f, 0, last);
    drumPattern(out, grid, hat, "x.x.x.x.x.x.x.x.", 0.12f, -0.3f, 0, last);
    // Bars 7 and 15 close the two eight-bar halves. The high tom takes steps 8 and 10, the low tom
    // 12 and 14, on top of the regular beat.
    for (int fillBar : {7, 15}) {
        drumPattern(out, grid, tomHigh, "........X.x.....", 0.55f, -0.3f, fillBar, fillBar);
        drumPattern(out, grid, tomLow, "............X.X.", 0.6f, 0.3f, fillBar, fillBar);
    }

    out.echo(grid.stepSeconds() * 3, 0.25f, 0.2f, true);
    return out.finish(kMusicPeak);
}

} // namespace rl::synth
