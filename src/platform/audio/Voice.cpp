/*
 * Adds one voice to a stereo block by cutting the block into runs that end at the block's end, the
 * clip's end or the fade's end, whichever comes first. Each run picks a loop specialised for its
 * channel layout and fade state. The cursor, fade and applied gain live in the voice and carry
 * playback from one block to the next.
 */
#include "platform/audio/Voice.h"

#include <algorithm>

namespace rl {

namespace {

enum class Layout { Mono, Stereo, StereoAsMono };

// Reads one clip frame as a left and right pair. StereoAsMono averages the two channels, so a
// placed stereo clip gets its balance from the speaker gains alone.
template <Layout L>
void frameAt(const float* data, std::size_t frame, float& left, float& right) {
    if constexpr (L == Layout::Mono) {
        left = right = data[frame];
    } else if constexpr (L == Layout::Stereo) {
        left = data[2 * frame];
        right = data[2 * frame + 1];
    } else {
        left = right = 0.5f * (data[2 * frame] + data[2 * frame + 1]);
    }
}

// The speaker gains glide by a fixed step per frame across the whole block.
struct Glide {
    float left, right, stepLeft, stepRight;
};

// One stretch of frames that neither crosses the clip's end nor a change of
// fade state, so the loop body has no decisions in it.
template <Layout L, bool Fading>
void mixRun(const float* data, std::size_t cursor, float* out, int run, Glide& g, Ramp& fade) {
    // Read once for runs without a fade; only the fading variant calls next(), which moves the
    // ramp on by a frame.
    const float steadyFade = fade.value();
    for (int i = 0; i < run; ++i) {
        const float f = Fading ? fade.next() : steadyFade;
        // Stepping before use makes the block's last frame land on the target: from 0 to 1 over 4
        // frames the gains are 0.25, 0.5, 0.75 and 1.
        g.left += g.stepLeft;
        g.right += g.stepRight;
        float left;
        float right;
        frameAt<L>(data, cursor + static_cast<std::size_t>(i), left, right);
        out[2 * i] += left * g.left * f;
        out[2 * i + 1] += right * g.right * f;
    }
}

// Turns the runtime flag into a template argument once per run instead of testing it for each
// frame.
template <Layout L>
void mixRun(const float* data, std::size_t cursor, float* out, int run, Glide& g, Ramp& fade, bool fading) {
    if (fading) {
        mixRun<L, true>(data, cursor, out, run, g, fade);
    } else {
        mixRun<L, false>(data, cursor, out, run, g, fade);
    }
}

} // namespace

// Needs a voice whose clip is set, and room for two floats per frame in out.
void renderVoice(Voice& voice, const StereoGain& target, float* out, int frames) {
    if (frames <= 0) return;
    // A voice's first block starts at its target; otherwise it would glide there from the default
    // gain of 1.
    if (!voice.gainApplied) {
        voice.appliedGain = target;
        voice.gainApplied = true;
    }
    const AudioClip& clip = *voice.clip;
    const float* data = clip.samples().data();
    const std::size_t length = clip.frameCount();
    const Layout layout = clip.channels() == 1 ? Layout::Mono : voice.spatial ? Layout::StereoAsMono : Layout::Stereo;
    const auto n = static_cast<float>(frames);
    // The step is spread over the whole block, and the same Glide passes through all runs, so a
    // loop or fade end in mid-block does not restart it.
    Glide glide{voice.appliedGain.left, voice.appliedGain.right, (target.left - voice.appliedGain.left) / n,
                (target.right - voice.appliedGain.right) / n};

    int done = 0;
    while (done < frames) {
        const bool fading = voice.fade.moving();
        // With 512 frames wanted and the cursor at 900 of 1000, the first run is 100 frames; a
        // looping clip fills the other 412 from its start.
        std::int64_t run = std::min<std::int64_t>(frames - done, static_cast<std::int64_t>(length - voice.cursor));
        if (fading) run = std::min(run, voice.fade.framesLeft());
        const int count = static_cast<int>(run);
        float* at = out + 2 * done;
        switch (layout) {
        case Layout::Mono: mixRun<Layout::Mono>(data, voice.cursor, at, count, glide, voice.fade, fading); break;
        case Layout::Stereo: mixRun<Layout::Stereo>(data, voice.cursor, at, count, glide, voice.fade, fading); break;
        case Layout::StereoAsMono:
            mixRun<Layout::StereoAsMono>(data, voice.cursor, at, count, glide, voice.fade, fading);
            break;
        }
        done += count;
        voice.cursor += static_cast<std::size_t>(count);

        // End as soon as the last frame is out, so isPlaying() turns false in
        // the same block that played the end.
        if (voice.stopping && !voice.fade.moving() && voice.fade.value() <= 0.0f) {
            // A fade resting at zero ends the voice only if it is stopping.
            voice.state = Voice::State::Finished;
            break;
        }
        if (voice.cursor >= length) {
            if (!voice.loop) {
                voice.state = Voice::State::Finished;
                break;
            }
            // The outer loop goes on filling the same block, so a looping clip repeats without a
            // gap.
            voice.cursor = 0;
        }
    }
    // Stores the target rather than the summed glide, so rounding in the steps is not carried into
    // the next block.
    voice.appliedGain = target;
}

} // namespace rl
