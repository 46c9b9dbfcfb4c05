/*
 * Returns a clip from the disk cache, or makes it and stores it under the same key. An entry holds
 * the channel count, the sample rate and then raw floats, all in the machine's own byte order. An
 * entry that fails the checks counts as missing.
 */
#include "platform/audio/cache/CachedClip.h"

#include <cstring>

namespace rl {
namespace {

constexpr std::size_t kHeader = 8; // channels and sample rate, 32 bits each

} // namespace

ClipPtr cachedClip(std::string_view key, const std::function<ClipPtr()>& make, const DiskCache& cache) {
    if (auto bytes = cache.load(key); bytes && bytes->size() >= kHeader) {
        std::uint32_t channels = 0, rate = 0;
        std::memcpy(&channels, bytes->data(), 4);
        std::memcpy(&rate, bytes->data() + 4, 4);
        const std::size_t sampleBytes = bytes->size() - kHeader;
        // The channel test comes first, so a zero count never reaches the remainder. The data must
        // be whole frames: multiples of 4 bytes for mono, 8 for stereo.
        if ((channels == 1 || channels == 2) && rate > 0 && rate <= 384000 && sampleBytes % (4 * channels) == 0) {
            std::vector<float> samples(sampleBytes / 4);
            std::memcpy(samples.data(), bytes->data() + kHeader, sampleBytes);
            return makeClip(std::move(samples), static_cast<int>(channels), static_cast<int>(rate));
        }
    }
    ClipPtr clip = make();
    // A null result is returned but not stored, so the next call runs make again.
    if (clip) {
        const std::vector<float>& samples = clip->samples();
        std::vector<std::uint8_t> bytes(kHeader + samples.size() * 4);
        const std::uint32_t channels = static_cast<std::uint32_t>(clip->channels());
        const std::uint32_t rate = static_cast<std::uint32_t>(clip->sampleRate());
        std::memcpy(bytes.data(), &channels, 4);
        std::memcpy(bytes.data() + 4, &rate, 4);
        std::memcpy(bytes.data() + kHeader, samples.data(), samples.size() * 4);
        cache.store(key, bytes);
    }
    return clip;
}

} // namespace rl
