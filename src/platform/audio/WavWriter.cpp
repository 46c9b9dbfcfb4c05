/*
 * Builds the complete WAV image in memory, a 44-byte header and then the samples, and writes it in
 * one go. Numbers are split into bytes by shifting, low byte first as the format demands, so the
 * result does not depend on the machine's byte order.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace rl {

namespace {

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Copies exactly four characters; the string's terminator is left out.
void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

bool writeWav(const std::string& path, const float* samples, std::size_t frames, int channels, int sampleRate) {
    const std::size_t count = frames * static_cast<std::size_t>(channels);
    const auto dataBytes = static_cast<std::uint32_t>(count * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // This size leaves out the RIFF tag and the field itself: 44 header bytes less 8 is 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, at two bytes a sample: 2 channels at 48000 Hz give 192000. The next field
    // is the bytes per frame, here 4.
    put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::size_t i = 0; i < count; ++i) {
        // NaN and infinities become silence. The clamp keeps the scaled value within -32767 to
        // 32767, so it fits 16 bits.
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
    }
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

bool writeWav(const std::string& path, const AudioClip& clip) {
    return writeWav(path, clip.samples().data(), clip.frameCount(), clip.channels(), clip.sampleRate());
}

} // namespace rl
