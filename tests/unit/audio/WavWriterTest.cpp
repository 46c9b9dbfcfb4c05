/*
 * Writes a small clip to a WAV file, reads it back as raw bytes and checks the header fields and
 * samples at their fixed offsets. The small readers put the numbers together byte by byte in
 * little-endian order, so the check does not lean on the writer's code or on the machine's byte
 * order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/WavWriter.h"

namespace rl {
namespace {

// The top byte is cast before its shift: as a promoted int, a value of 128 or more shifted by 24
// would run into the sign bit.
std::uint32_t read32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t read16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// Counts single samples, not frames, after the 44-byte header: index 3, the right sample of the
// second frame, starts at byte 50.
std::int16_t sampleAt(const std::vector<unsigned char>& b, std::size_t index) {
    return static_cast<std::int16_t>(read16(b, 44 + 2 * index));
}

TEST(WavWriter, WritesAStereoClipAsSixteenBitPcm) {
    const std::string path = testing::TempDir() + "wav_writer_test.wav";
    const AudioClip clip({-1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 2.0f}, 2);
    ASSERT_TRUE(writeWav(path, clip));

    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The size field leaves out the eight bytes up to and including itself: 56 - 8 = 48.
    EXPECT_EQ(read32(b, 4), 36u + 12u);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(read16(b, 20), 1);      // integer PCM
    EXPECT_EQ(read16(b, 22), 2);      // channels
    EXPECT_EQ(read32(b, 24), 44100u); // rate
    // Two channels of two bytes make 4 bytes per frame, at 44100 frames a second.
    EXPECT_EQ(read32(b, 28), 44100u * 4);
    EXPECT_EQ(read16(b, 32), 4); // bytes per frame
    EXPECT_EQ(read16(b, 34), 16);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(read32(b, 40), 12u);
    // The scale is 32767 on both sides, so -1.0 does not reach -32768. Half of it is 16383.5,
    // which rounds away from zero to 16384; truncating would give 16383.
    const std::int16_t expected[] = {-32767, -16384, 0, 16384, 32767, 32767}; // 2.0 clamps
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sampleAt(b, i), expected[i]) << i;
    std::remove(path.c_str());
}

// The folder does not exist, so the file cannot be opened, and the failure must come back as
// false.
TEST(WavWriter, ReportsAPathItCannotWrite) {
    const AudioClip clip({0.0f}, 1);
    EXPECT_FALSE(writeWav("/nonexistent-dir/x.wav", clip));
}

} // namespace
} // namespace rl
