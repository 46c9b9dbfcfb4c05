// Mixer and sound generation costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSynth.h"

namespace {

// One 60 Hz frame of audio with 32 voices: 24 world sounds placed in 3D
// around the listener, 6 interface sounds and 2 music loops.
void BM_MixThirtyTwoVoicesOneFrame(benchmark::State& state) {
    rl::Mixer mixer;
    // The clips are made before the timed loop, so the cost of synthesis stays out of the mixing
    // figure.
    const rl::ClipPtr shots[] = {rl::SoundSynth::gunshot(rl::WeaponSound::Rifle),
                                 rl::SoundSynth::gunshot(rl::WeaponSound::Pistol), rl::SoundSynth::explosion()};
    const rl::ClipPtr click = rl::SoundSynth::uiClick();
    // Music is long to generate; any long stereo clip costs the mixer the same.
    const rl::ClipPtr music = rl::makeClip(std::vector<float>(2 * 44100 * 4, 0.1f), 2);
    // Steps of 0.26 radians put the 24 sounds almost evenly round a circle of radius 10, as 24 x
    // 0.26 = 6.24 is just short of a full turn. The index modulo 3 gives each clip eight voices.
    // All voices loop, so none runs out while the benchmark repeats.
    for (int i = 0; i < 24; ++i) {
        const float angle = static_cast<float>(i) * 0.26f;
        mixer.play(shots[i % 3], rl::VoiceSettings{.loop = true,
                                                   .position = glm::vec3{10.0f * std::cos(angle), 0.0f,
                                                                         10.0f * std::sin(angle)}});
    }
    for (int i = 0; i < 6; ++i) mixer.play(click, rl::VoiceSettings{.bus = rl::AudioBus::Ui, .loop = true});
    for (int i = 0; i < 2; ++i) {
        mixer.play(music, rl::VoiceSettings{.bus = rl::AudioBus::Music, .volume = 0.6f, .loop = true});
    }
    // 735 stereo frames are 44100 / 60, one frame's worth at 60 Hz, and take 1470 floats.
    std::vector<float> buffer(2 * 735);
    for (auto _ : state) {
        mixer.mix(buffer.data(), 735);
        benchmark::DoNotOptimize(buffer.data());
    }
    // Counted after the loop, so a figure below 32 shows that voices were lost and the timing
    // covers less work.
    state.counters["voices"] = mixer.playingCount();
}
BENCHMARK(BM_MixThirtyTwoVoicesOneFrame);

void BM_GenerateAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        auto clips = rl::SoundSynth::all();
        benchmark::DoNotOptimize(clips.data());
    }
}
// The count is fixed at three, which keeps the library from choosing its own number of repeats.
BENCHMARK(BM_GenerateAllSounds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GenerateSoundEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (auto weapon : {rl::WeaponSound::Pistol, rl::WeaponSound::Rifle, rl::WeaponSound::SniperRifle,
                            rl::WeaponSound::Shotgun, rl::WeaponSound::SubmachineGun}) {
            // Keeps the compiler from dropping a clip that nothing else reads.
            benchmark::DoNotOptimize(rl::SoundSynth::gunshot(weapon));
        }
        benchmark::DoNotOptimize(rl::SoundSynth::explosion());
        benchmark::DoNotOptimize(rl::SoundSynth::uiClick());
    }
}
BENCHMARK(BM_GenerateSoundEffects)->Unit(benchmark::kMillisecond);

} // namespace
