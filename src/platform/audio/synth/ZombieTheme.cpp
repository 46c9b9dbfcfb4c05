#include "platform/audio/synth/Arranger.h"
#include "platform/audio/synth/NotePlayer.h"
#include "platform/audio/synth/Themes.h"

namespace rl::synth {

ClipPtr zombieTheme() {
    const Grid grid{92.0, 12};
    const Chord cm{48, Quality::Minor}, db{49, Quality::Major}, ab{44, Quality::Major};
    const Chord g{43, Quality::Major}, bbm{46, Quality::Minor};
    const Chord chords[12] = {cm, cm, db, cm, ab, ab, g, g, cm, db, bbm, g};
    LoopBuffer out(grid.frames());
    NotePlayer notes(out);

    // A drone of octaves and fifths under everything, and a dark pad above it.
    const Wavetable organ({1.0f, 0.5f, 0.35f, 0.2f});
    const WavetableVoice drone{&organ, 3, 15.0f, 0.6f, 0.0f, 0.0f, 400.0f, {1.0f, 0.5f, 1.0f, 1.5f}, 0.3f};
    const Wavetable saw = Wavetable::saw(10);
    const WavetableVoice pad{&saw, 2, 10.0f, 0.5f, 3.0f, 6.0f, 900.0f, {0.8f, 0.5f, 0.7f, 1.0f}, 0.14f};
    const WavetableVoice pulse{&saw, 1, 0.0f, 0.0f, 0.0f, 0.0f, 500.0f, {0.003f, 0.08f, 0.1f, 0.03f}, 0.5f};
    const FmVoice bell{3.5f, 3.0f, 1.0f, {0.002f, 3.0f, 0.0f, 0.8f}, 0.1f};

    const double bar = grid.barSeconds();
    // Sixteenth pulse with a throb: strong on the beat, fading across it.
    const float throb[4] = {1.0f, 0.35f, 0.6f, 0.35f};
    for (int b = 0; b < grid.bars; ++b) {
        const Chord& chord = chords[b];
        notes.play(drone, Note{grid.at(b, 0), bar, rootInRange(chord, 24)});
        for (int tone : voiceInRange(chord, 53)) notes.play(pad, Note{grid.at(b, 0), bar, tone});
        const int root = rootInRange(chord, 36);
        for (int step = 0; step < Grid::kStepsPerBar; ++step) {
            notes.play(pulse, Note{grid.at(b, step), grid.stepSeconds() * 0.7, root, throb[step % 4]});
        }
    }
    // Bells a semitone apart: the flat second of the mode, rubbing.
    for (int phrase = 0; phrase < grid.bars; phrase += 4) {
        notes.play(bell, Note{grid.at(phrase + 1, 8), 0.3, 79, 0.9f, -0.5f});
        notes.play(bell, Note{grid.at(phrase + 1, 12), 0.3, 80, 0.8f, 0.5f});
        notes.play(bell, Note{grid.at(phrase + 3, 4), 0.3, 75, 0.7f, 0.0f});
    }

    const Mono kick = kickDrum(45.0f, 0.25f);
    const Mono clap = snareDrum(41, 160.0f);
    const Mono hat = hiHat(42, 0.018f);
    const int last = grid.bars - 1;
    // Lub-dub on the kick, a half-time backbeat, a dry tick.
    drumPattern(out, grid, kick, "X..x....X..x....", 0.85f, 0.0f, 0, last);
    drumPattern(out, grid, clap, "........X.......", 0.45f, 0.0f, 0, last);
    drumPattern(out, grid, hat, "..x...x...x...x.", 0.15f, 0.35f, 0, last);

    out.echo(grid.stepSeconds() * 3, 0.35f, 0.25f, false);
    return out.finish(kMusicPeak);
}

} // namespace rl::synth
