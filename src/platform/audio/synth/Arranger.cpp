/*
 * Turns text patterns, chords and scales into timed hits and pitches. Pitches count semitones, and
 * pitch classes are taken with a second +12 and % 12 because the C++ remainder of a negative
 * number is negative. For a melody bar, scaleOverChord gives the allowed classes, then each note
 * moves the running pitch to a chord tone or along the scale. Random choices come from the
 * caller's generator, so the order of draws shapes the tune.
 */
#include "platform/audio/synth/Arranger.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace rl::synth {

// Any other character is a rest, so a pattern may use spaces or bars as fillers, though each still
// takes up a step.
float stepVelocity(char c) {
    switch (c) {
    case 'X': return 1.0f;
    case 'x': return 0.7f;
    case 'g': return 0.3f;
    default: return 0.0f;
    }
}

// The pattern's length sets the step count: a short one leaves the end of the bar empty, and one
// over 16 runs into the next bar.
void drumPattern(LoopBuffer& out, const Grid& grid, const Mono& hit, const char* pattern, float gain,
                 float pan, int firstBar, int lastBar) {
    const int steps = static_cast<int>(std::strlen(pattern));
    for (int bar = firstBar; bar <= lastBar; ++bar) {
        for (int step = 0; step < steps; ++step) {
            const float velocity = stepVelocity(pattern[step]);
            if (velocity <= 0.0f) continue;
            const auto start = static_cast<std::int64_t>(framesFor(grid.at(bar, step)));
            out.addMono(hit, start, gain * velocity, pan);
        }
    }
}

// Sorting after the octave shifts can change which tone is lowest: 60, 64, 67 with low 55 becomes
// 55, 60, 64.
std::vector<int> voiceInRange(const Chord& chord, int low) {
    std::vector<int> tones = chord.tones();
    for (int& t : tones) {
        while (t < low) t += 12;
        while (t >= low + 12) t -= 12;
    }
    std::sort(tones.begin(), tones.end());
    return tones;
}

// Gives the root's one octave position in [low, low + 12): root 40 with low 45 gives 52.
int rootInRange(const Chord& chord, int low) {
    return low + ((chord.root - low) % 12 + 12) % 12;
}

// Works in semitones above the tonic. Over E major in A minor the chord classes are 7, 11 and 2;
// 11 is not in the scale, so its lower neighbour 10 is replaced by 11.
std::vector<int> scaleOverChord(int tonic, const Scale& scale, const Chord& chord) {
    auto classOf = [tonic](int pitch) { return ((pitch - tonic) % 12 + 12) % 12; };
    std::vector<int> chordClasses;
    for (int tone : chord.tones()) chordClasses.push_back(classOf(tone));
    auto isChordTone = [&](int cls) {
        return std::find(chordClasses.begin(), chordClasses.end(), cls) != chordClasses.end();
    };

    std::vector<int> classes(scale.begin(), scale.end());
    for (int cls : chordClasses) {
        if (std::find(classes.begin(), classes.end(), cls) != classes.end()) continue;
        // The chord alters the scale note a semitone away: the one below
        // (raised, as G to G#) first, else the one above; never another chord tone.
        for (int neighbour : {(cls + 11) % 12, (cls + 1) % 12}) {
            auto found = std::find(classes.begin(), classes.end(), neighbour);
            if (found != classes.end() && !isChordTone(neighbour)) {
                *found = cls;
                // One scale note is swapped per foreign chord tone, so the scale keeps its size.
                // If neither neighbour qualifies, the tone is left out.
                break;
            }
        }
    }
    std::sort(classes.begin(), classes.end());
    return classes;
}

namespace {

// Only the first count entries of each array are read; the initialisers leave the rest zero.
struct Figure {
    int count;
    int starts[6];  // in eighths
    int lengths[6]; // in eighths
};

// Stock one-bar rhythms, eighth-note positions.
constexpr Figure kFigures[] = {
    {4, {0, 3, 4, 6}, {3, 1, 2, 2}},
    {3, {0, 2, 4}, {2, 2, 4}},
    {3, {0, 4, 6}, {4, 2, 2}},
    {5, {0, 1, 2, 4, 6}, {1, 1, 2, 2, 2}},
    {2, {0, 4}, {4, 4}},
    {4, {2, 3, 4, 6}, {1, 1, 2, 2}},
};

bool inClasses(int pitch, int tonic, const std::vector<int>& classes) {
    const int cls = ((pitch - tonic) % 12 + 12) % 12;
    return std::find(classes.begin(), classes.end(), cls) != classes.end();
}

// Tries every pitch from low to high. The strict comparison lets the lower one win a tie: from 62,
// with 60 and 64 both chord tones, it picks 60. If the range holds no chord tone, the pitch comes
// back unchanged.
int nearestChordTone(int pitch, const Chord& chord, int low, int high) {
    int best = pitch;
    int bestDistance = 1000;
    for (int candidate = low; candidate <= high; ++candidate) {
        for (int tone : chord.tones()) {
            if (((candidate - tone) % 12 + 12) % 12 != 0) continue;
            const int distance = std::abs(candidate - pitch);
            if (distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// Walks to the next scale note in the given direction, and turns the other way if that note is out
// of range. If both are, the pitch repeats. The inner loop ends only if classes holds some value
// from 0 to 11.
int scaleStep(int pitch, int direction, int tonic, const std::vector<int>& classes, int low, int high) {
    for (int dir : {direction, -direction}) {
        int next = pitch + dir;
        while (!inClasses(next, tonic, classes)) next += dir;
        if (next >= low && next <= high) return next;
    }
    return pitch;
}

} // namespace

void melodyBar(NotePlayer& notes, const FmVoice& voice, const Grid& grid, int bar, const Chord& chord,
               int tonic, const Scale& scale, int low, int high, int& pitch, Rng& rng) {
    // One draw picks the rhythm, then each note takes one more.
    const Figure& figure = kFigures[rng.below(static_cast<int>(std::size(kFigures)))];
    const std::vector<int> classes = scaleOverChord(tonic, scale, chord);
    for (int n = 0; n < figure.count; ++n) {
        const int start = figure.starts[n];
        // Eighths 0 and 4 are beats one and three of the bar.
        const bool strong = start % 4 == 0;
        if (strong) {
            // Leap a little, then settle on the closest chord tone.
            pitch = nearestChordTone(pitch + rng.below(7) - 3, chord, low, high);
        } else {
            pitch = scaleStep(pitch, rng.below(2) == 0 ? -1 : 1, tonic, classes, low, high);
        }
        // Eighths become sixteenth steps by doubling, and the 0.9 leaves a small gap before the
        // next note: at 100 bpm, two eighths last 0.54 of their 0.6 seconds.
        const double length = figure.lengths[n] * 2 * grid.stepSeconds() * 0.9;
        notes.play(voice, Note{grid.at(bar, start * 2), length, pitch, strong ? 1.0f : 0.8f, 0.1f});
    }
}

} // namespace rl::synth
