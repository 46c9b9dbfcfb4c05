#include <gtest/gtest.h>

#include "platform/audio/synth/Arranger.h"

namespace rl::synth {
namespace {

TEST(Arranger, ChordsAreVoicedInsideTheirRegisterAndKeepTheirRoot) {
    struct Case {
        Chord chord;
        int low;
        std::vector<int> voiced;
        int root;
    };
    const Case cases[] = {
        {{45, Quality::Minor}, 55, {57, 60, 64}, 57},      // A minor: A C E
        {{40, Quality::Major}, 55, {56, 59, 64}, 64},      // E major: G# B E
        {{45, Quality::Minor}, 36, {36, 40, 45}, 45},      // bass register: A stays the root
        {{48, Quality::Major7}, 52, {52, 55, 59, 60}, 60}, // C E G B
        {{47, Quality::Sus4}, 28, {28, 30, 35}, 35},       // B E F#
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chord.root);
        EXPECT_EQ(voiceInRange(c.chord, c.low), c.voiced);
        EXPECT_EQ(rootInRange(c.chord, c.low), c.root);
    }
}

TEST(Arranger, ScaleBorrowsTheTonesOfAChordOutsideIt) {
    // A natural minor over E major: G becomes G#, the rest stays.
    EXPECT_EQ(scaleOverChord(57, kNaturalMinor, Chord{40, Quality::Major}), (std::vector<int>{0, 2, 3, 5, 7, 8, 11}));
    // A chord inside the key changes nothing.
    EXPECT_EQ(scaleOverChord(57, kNaturalMinor, Chord{41, Quality::Major}),
              (std::vector<int>{0, 2, 3, 5, 7, 8, 10}));
}

TEST(Arranger, PatternCharactersSetTheVelocity) {
    EXPECT_EQ(stepVelocity('X'), 1.0f);
    EXPECT_GT(stepVelocity('x'), stepVelocity('g'));
    EXPECT_GT(stepVelocity('g'), 0.0f);
    EXPECT_EQ(stepVelocity('.'), 0.0f);
}

} // namespace
} // namespace rl::synth
