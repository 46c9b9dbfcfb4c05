#pragma once
// Just enough theory to write music by construction: notes are MIDI numbers,
// chords are a root plus a quality, a key's scale is seven semitone offsets.
#include <array>
#include <cmath>
#include <vector>

namespace rl::synth {

inline float midiToHz(int note) { return 440.0f * std::exp2((static_cast<float>(note) - 69.0f) / 12.0f); }

enum class Quality { Major, Minor, Sus4, Minor7, Major7 };

struct Chord {
    int root; // MIDI note
    Quality quality;

    // Chord tones from the root upward (three or four notes).
    std::vector<int> tones() const {
        switch (quality) {
        case Quality::Major: return {root, root + 4, root + 7};
        case Quality::Minor: return {root, root + 3, root + 7};
        case Quality::Sus4: return {root, root + 5, root + 7};
        case Quality::Minor7: return {root, root + 3, root + 7, root + 10};
        case Quality::Major7: return {root, root + 4, root + 7, root + 11};
        }
        return {root};
    }
};

// A seven-note mode as semitone offsets from its tonic.
using Scale = std::array<int, 7>;
inline constexpr Scale kNaturalMinor{0, 2, 3, 5, 7, 8, 10};

} // namespace rl::synth
