/*
 * Covers positional sound from the formulas up to the mixer: gain by distance, panning by the
 * listener's axes, a listener taken from a scene object, and last a voice whose rendered samples
 * show both effects. The pure functions are tested on chosen points where the answer can be worked
 * out by hand. Tests about panning keep their sources inside the minimum distance, so attenuation
 * stays at 1 and cannot hide a panning error. The mixer test renders one block after each change
 * and measures the next.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "MixerTestSupport.h"
#include "platform/audio/Spatial.h"
#include "platform/audio/ViewpointListener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace rl {
namespace {

// Inverse gain is min / distance: 2 / 4 = 0.5, 2 / 8 = 0.25, and from 80 on it stays at 2 / 80 =
// 0.025 without reaching silence. Linear gain is (max - distance) / (max - min): at 12 it is 10 /
// 20 = 0.5, and from 22 on it is 0. Closer than the minimum both give 1.
TEST(Spatial, DistanceGainFollowsTheRolloffBetweenMinAndMaxDistance) {
    const Attenuation inverse{Rolloff::Inverse, 2.0f, 80.0f};
    const Attenuation linear{Rolloff::Linear, 2.0f, 22.0f};
    struct Case {
        const Attenuation& attenuation;
        float distance;
        float gain;
    };
    const Case cases[] = {
        {inverse, 0.0f, 1.0f},  {inverse, 1.0f, 1.0f},   {inverse, 2.0f, 1.0f},     {inverse, 4.0f, 0.5f},
        {inverse, 8.0f, 0.25f}, {inverse, 80.0f, 0.025f}, {inverse, 500.0f, 0.025f},
        {linear, 0.0f, 1.0f},   {linear, 2.0f, 1.0f},    {linear, 12.0f, 0.5f},     {linear, 17.0f, 0.25f},
        {linear, 22.0f, 0.0f},  {linear, 100.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(distanceGain(c.attenuation, c.distance), c.gain, 1e-6f)
            << (c.attenuation.rolloff == Rolloff::Inverse ? "inverse" : "linear") << " at " << c.distance;
    }
}

TEST(Spatial, GainNeverRisesWithDistance) {
    for (const Attenuation& a : {Attenuation{Rolloff::Inverse, 1.0f, 50.0f}, Attenuation{Rolloff::Linear, 1.0f, 50.0f}}) {
        float previous = distanceGain(a, 0.0f);
        // Runs past the maximum of 50 to cover the flat stretch there as well. Equal neighbours
        // are allowed, so the comparison after the loop is what rules out a gain that never
        // changes.
        for (float d = 0.25f; d < 80.0f; d += 0.25f) {
            const float gain = distanceGain(a, d);
            EXPECT_LE(gain, previous) << d;
            previous = gain;
        }
        EXPECT_LT(distanceGain(a, 40.0f), distanceGain(a, 5.0f));
    }
}

TEST(Spatial, PanFollowsTheListenersFacing) {
    // The sources below are at most 5 away, inside the minimum of 10, so the distance gain is 1
    // and the results show panning alone.
    const Attenuation near{Rolloff::Inverse, 10.0f, 100.0f};
    const AudioListener facingForward{};                                        // looks down -Z, right is +X
    // Given as position, forward and right.
    const AudioListener facingEast{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}; // right is +Z
    struct Case {
        const AudioListener& listener;
        glm::vec3 source;
        int side; // -1 louder left, 0 centred, +1 louder right
    };
    // Straight ahead and straight behind both come out centred. The last source sits on the
    // listener itself, where there is no direction to normalize, and must be centred at full gain
    // too.
    const Case cases[] = {
        {facingForward, {5, 0, 0}, +1}, {facingForward, {-5, 0, 0}, -1}, {facingForward, {0, 0, -5}, 0},
        {facingForward, {0, 0, 5}, 0},  {facingEast, {0, 0, 5}, +1},      {facingEast, {0, 0, -5}, -1},
        {facingEast, {5, 0, 0}, 0},     {facingForward, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const StereoGain g = spatialGain(c.listener, near, c.source);
        SCOPED_TRACE(testing::Message() << c.source.x << "," << c.source.y << "," << c.source.z);
        if (c.side == 0) {
            EXPECT_NEAR(g.left, g.right, 1e-5f);
            EXPECT_NEAR(g.left, 1.0f, 1e-5f);
        } else {
            // Checks the side as a comparison, so a swap of left and right fails in either
            // direction.
            EXPECT_EQ(c.side > 0, g.right > g.left);
            EXPECT_NEAR(std::max(g.left, g.right), 1.0f, 1e-5f) << "the near ear hears it whole";
            EXPECT_GT(std::min(g.left, g.right), 0.1f) << "the far ear still hears some";
        }
    }
}

// The scene's objects look down +Z with +X to their right: a viewpoint
// turned a quarter to its right hears what lies to the south on its right.
TEST(Spatial, AViewpointHearsWithItsOwnForwardAndRight) {
    World world;
    GameObject& eye = world.createObject("Eye");
    eye.setPosition({10.0f, 2.0f, 0.0f});
    // A quarter turn about +Y takes +Z to +X and +X to -Z, so the object's right is now -Z.
    eye.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); // now facing +X
    // The facingEast listener in the test above has the same forward but +Z as its right. Forward
    // and up alone therefore cannot settle the side: the listener must take its right from the
    // object.
    const AudioListener ear = listenerAt(eye);
    const Attenuation near{Rolloff::Inverse, 10.0f, 100.0f};
    // Same height as the eye and 5 away from it, so neither elevation nor distance plays a part.
    const StereoGain ahead = spatialGain(ear, near, {15.0f, 2.0f, 0.0f});
    EXPECT_NEAR(ahead.left, ahead.right, 1e-5f);
    const StereoGain south = spatialGain(ear, near, {10.0f, 2.0f, -5.0f});
    EXPECT_GT(south.right, south.left) << "-Z is the right of a viewpoint facing +X";
    const StereoGain north = spatialGain(ear, near, {10.0f, 2.0f, 5.0f});
    EXPECT_GT(north.left, north.right);
}

TEST(Spatial, MixerAttenuatesAndPansThreeDVoices) {
    Mixer mixer;
    mixer.setListener(AudioListener{});
    const Attenuation rolloff{Rolloff::Inverse, 2.0f, 100.0f};
    // At distance 2, the minimum, the gain is 1 and the clip's value of 0.5 comes through
    // unchanged.
    const VoiceId voice = mixer.play(test::constantClip(0.5f),
                                     VoiceSettings{.loop = true, .position = glm::vec3{0, 0, -2}, .attenuation = rolloff});
    // This first block is thrown away, so the start of the voice is not part of what is measured.
    test::render(mixer, 256);
    EXPECT_NEAR(test::leftAt(test::render(mixer, 256), 0), 0.5f, 1e-5f);

    // Distance 20 gives 2 / 20 = 0.1, and 0.1 * 0.5 = 0.05 in both ears, as the source is still
    // straight ahead.
    mixer.setPosition(voice, {0, 0, -20});
    test::render(mixer, 256); // the move glides over one block
    const std::vector<float> far = test::render(mixer, 256);
    EXPECT_NEAR(far[0], 0.05f, 1e-5f);
    EXPECT_NEAR(far[1], 0.05f, 1e-5f);

    // Distance 4 to the right gives 2 / 4 = 0.5: the near ear gets 0.5 * 0.5 = 0.25, the far ear
    // less.
    mixer.setPosition(voice, {4, 0, 0});
    test::render(mixer, 256);
    const std::vector<float> right = test::render(mixer, 256);
    EXPECT_GT(right[1], right[0]);
    EXPECT_NEAR(right[1], 0.25f, 1e-5f);
}

} // namespace
} // namespace rl
