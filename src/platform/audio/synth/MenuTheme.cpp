/*
 * Renders a twelve-bar A minor loop from a fixed chord table: sustained pad, syncopated bass and
 * plucked arpeggio in every bar, with a generated flute melody joining later and drums added last.
 * Everything is mixed into one LoopBuffer, so note tails from the final bar carry on under the
 * first. The echo needs the complete mix and therefore comes just before finish. The random seeds
 * are fixed rather than taken from a clock.
 */
#include "platform/audio/synth/Arranger.h"
#include "platform/audio/synth/NotePlayer.h"
#include "platform/audio/synth/Themes.h"

namespace rl::synth {

ClipPtr menuTheme() {
    const Grid grid{100.0, 12};
    const int tonic = 57; // A3
    // i VI III VII twice, then iv VI and the major dominant leading back to the top.
    const Chord chords[12] = {
        {45, Quality::Minor}, {41, Quality::Major}, {48, Quality::Major}, {43, Quality::Major},
        {45, Quality::Minor}, {41, Quality::Major}, {48, Quality::Major}, {43, Quality::Major},
        {50, Quality::Minor}, {41, Quality::Major}, {40, Quality::Major}, {40, Quality::Major},
    };
    LoopBuffer out(grid.frames());
    NotePlayer notes(out);

    const Wavetable strings = Wavetable::saw(12);
    const WavetableVoice pad{&strings, 3, 9.0f, 0.5f, 4.5f, 5.0f, 1800.0f, {0.35f, 0.5f, 0.8f, 0.6f}, 0.16f};
    const Wavetable bassTable = Wavetable::saw(8);
    const WavetableVoice bass{&bassTable, 1, 0.0f, 0.0f, 0.0f, 0.0f, 700.0f, {0.005f, 0.25f, 0.5f, 0.08f}, 0.45f};
    const FmVoice pluck{2.0f, 2.5f, 0.12f, {0.003f, 0.25f, 0.0f, 0.1f}, 0.13f};
    const FmVoice flute{1.0f, 1.2f, 0.5f, {0.03f, 0.3f, 0.7f, 0.2f}, 0.17f};

    const double bar = grid.barSeconds();
    const double eighth = grid.stepSeconds() * 2;
    Rng melodyRng(2024);
    int melodyPitch = 76;
    for (int b = 0; b < grid.bars; ++b) {
        const Chord& chord = chords[b];
        for (int tone : voiceInRange(chord, 55)) notes.play(pad, Note{grid.at(b, 0), bar, tone});

        const int root = rootInRange(chord, 36);
        const int bassSteps[] = {0, 3, 6, 8, 11, 14};
        for (int step : bassSteps) {
            // The note on step 14 jumps up an octave and leads into the root on the next bar's
            // first step.
            const int pitch = step == 14 ? root + 12 : root;
            notes.play(bass, Note{grid.at(b, step), grid.stepSeconds() * 1.6, pitch, step == 0 ? 1.0f : 0.8f});
        }

        // Up-and-down arpeggio in eighths, alternating sides.
        std::vector<int> tones = voiceInRange(chord, 64);
        // The order table reads up to index 3, but the triads used here have three tones.
        // Repeating the lowest one an octave up supplies the fourth and gives the arpeggio its top
        // note.
        tones.push_back(tones.front() + 12);
        const int order[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            // Even notes lean left and odd ones right. Pan is applied while rendering, so the same
            // pitch on both sides takes two entries in the NotePlayer cache.
            notes.play(pluck, Note{grid.at(b, i * 2), eighth, tones[order[i]], 1.0f, i % 2 ? 0.35f : -0.35f});
        }
        // The melody waits four bars, entering as the four-chord progression starts its second
        // pass.
        if (b >= 4) melodyBar(notes, flute, grid, b, chord, tonic, kNaturalMinor, 67, 81, melodyPitch, melodyRng);
    }

    const Mono kick = kickDrum(52.0f, 0.2f);
    const Mono snare = snareDrum(11);
    const Mono hat = hiHat(12);
    drumPattern(out, grid, kick, "X.....x.X.......", 0.8f, 0.0f, 0, grid.bars - 1);
    // Stops one bar early: the last bar has its own snare pattern below, with only the first
    // backbeat, which leaves its second half to the toms.
    drumPattern(out, grid, snare, "....X.......X...", 0.45f, 0.05f, 0, grid.bars - 2);
    drumPattern(out, grid, hat, "g.x.g.x.g.x.g.xg", 0.22f, 0.3f, 0, grid.bars - 1);
    // A tom fill in the last bar turns the loop around.
    const Mono tomHigh = tomDrum(160.0f);
    const Mono tomLow = tomDrum(110.0f);
    drumPattern(out, grid, snare, "....X...........", 0.45f, 0.05f, grid.bars - 1, grid.bars - 1);
    drumPattern(out, grid, tomHigh, "........X.x.....", 0.5f, -0.3f, grid.bars - 1, grid.bars - 1);
    drumPattern(out, grid, tomLow, "............X.x.", 0.55f, 0.3f, grid.bars - 1, grid.bars - 1);

    // Three eighths make a delay of six steps, so repeats fall between the main beats as they swap
    // sides.
    out.echo(eighth * 3, 0.3f, 0.25f, true);
    return out.finish(kMusicPeak);
}

} // namespace rl::synth
