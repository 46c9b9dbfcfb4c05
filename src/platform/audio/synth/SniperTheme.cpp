/*
 * Builds the slow looping music for the sniper levels as one clip. A pad and a sub bass are held
 * over each run of equal chords, then randomly placed bells and two drum patterns are mixed into
 * the same loop buffer. The echo and the final peak scaling work on that finished mix, so they
 * have to stay after every note and drum hit.
 */
#include "platform/audio/synth/Arranger.h"
#include "platform/audio/synth/NotePlayer.h"
#include "platform/audio/synth/Themes.h"

namespace rl::synth {

ClipPtr sniperTheme() {
    const Grid grid{72.0, 8};
    const Chord em{40, Quality::Minor7}, cmaj{48, Quality::Major7}, am{45, Quality::Minor7};
    const Chord bsus{47, Quality::Sus4}, b{47, Quality::Major};
    const Chord chords[8] = {em, em, cmaj, cmaj, am, am, bsus, b};
    LoopBuffer out(grid.frames());
    NotePlayer notes(out);

    // A soft, nearly pure pad that swells in over two seconds.
    const Wavetable soft({1.0f, 0.35f, 0.12f, 0.05f});
    // The voice holds a pointer to its wavetable, so the table must outlive the last note played
    // with it.
    const WavetableVoice pad{&soft, 2, 5.0f, 0.8f, 0.25f, 4.0f, 1500.0f, {1.8f, 1.0f, 0.8f, 2.5f}, 0.14f};
    const Wavetable subTable({1.0f, 0.1f});
    const WavetableVoice sub{&subTable, 1, 0.0f, 0.0f, 0.0f, 0.0f, 300.0f, {0.3f, 0.5f, 0.9f, 1.0f}, 0.2f};
    const FmVoice bell{3.5f, 2.5f, 0.8f, {0.002f, 2.5f, 0.0f, 0.5f}, 0.11f};

    // Chords change every two bars except the dominant pair at the end.
    const double bar = grid.barSeconds();
    for (int b = 0; b < grid.bars; ++b) {
        if (b > 0 && chords[b].root == chords[b - 1].root && chords[b].quality == chords[b - 1].quality) continue;
        int length = 1;
        // The length test comes first so that chords is not read past its end. Bars 0 and 1 give
        // one note of length 2, while bars 6 and 7 share a root but differ in quality and get
        // length 1 each.
        while (b + length < grid.bars && chords[b + length].root == chords[b].root &&
               chords[b + length].quality == chords[b].quality) {
            ++length;
        }
        for (int tone : voiceInRange(chords[b], 52)) notes.play(pad, Note{grid.at(b, 0), bar * length - 0.5, tone});
        notes.play(sub, Note{grid.at(b, 0), bar * length - 0.4, rootInRange(chords[b], 28)});
    }

    // Sparse bells on the pentatonic, a few per bar, landing on chord tones.
    const int pentatonic[] = {64, 67, 69, 71, 74, 76, 79, 81, 83, 86};
    // The fixed seed gives the same bells on every build of the clip. Adding, removing or
    // reordering a draw changes all bells after it.
    Rng rng(7301);
    for (int b = 0; b < grid.bars; ++b) {
        const std::vector<int> chordTones = voiceInRange(chords[b], 71);
        const int count = 1 + rng.below(3);
        for (int n = 0; n < count; ++n) {
            const int eighth = rng.below(8);
            // True two times in three; the rest come from the pentatonic list.
            const bool onChord = rng.below(3) > 0;
            const int pitch = onChord ? chordTones[rng.below(static_cast<int>(chordTones.size()))]
                                      : pentatonic[rng.below(static_cast<int>(std::size(pentatonic)))];
            // Doubling the eighth gives an even sixteenth step, 0 to 14.
            notes.play(bell, Note{grid.at(b, eighth * 2), 0.2, pitch, 0.7f + 0.3f * rng.unit(), rng.bipolar() * 0.6f});
        }
    }

    const Mono kick = kickDrum(48.0f, 0.25f);
    const Mono brush = shaker(31);
    drumPattern(out, grid, kick, "X..g............", 0.55f, 0.0f, 0, grid.bars - 1);
    drumPattern(out, grid, brush, "......x.......g.", 0.2f, 0.4f, 0, grid.bars - 1);

    out.echo(grid.stepSeconds() * 6, 0.45f, 0.4f, true);
    return out.finish(kMusicPeak);
}

} // namespace rl::synth
