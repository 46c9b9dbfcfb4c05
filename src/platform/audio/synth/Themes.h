#pragma once
// The music loops. Each is a whole number of bars whose end joins its start.
#include "platform/audio/AudioClip.h"

namespace rl::synth {

// Peak level of every music loop: headroom for the shots on top.
inline constexpr float kMusicPeak = 0.7f;

ClipPtr menuTheme();     // A minor, 100 bpm: pad, arpeggio, melody, steady beat
ClipPtr campaignTheme(); // D minor, 112 bpm: low strings, galloping bass, military snare, horn calls
ClipPtr sniperTheme();   // E minor, 72 bpm: slow pad, sparse bells in echo, a soft pulse
ClipPtr zombieTheme();   // C phrygian, 92 bpm: drone, pulsing bass, heartbeat kick, dissonant bells

} // namespace rl::synth
