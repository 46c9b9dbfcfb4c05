/*
 * Checks that cachedClip builds a clip once, serves the next request from disk with identical
 * samples and format, and builds it again when the stored file is cut short. A counter in the
 * maker tells a rebuild from a read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/cache/CachedClip.h"

namespace rl {
namespace {

namespace fs = std::filesystem;

TEST(CachedClip, SynthesisedOnceThenReadBackAndRemadeWhenDamaged) {
    const fs::path folder = fs::temp_directory_path() / "ridgeline-cached-clip-test";
    // Clears what an interrupted run may have left; an old file would satisfy the first request
    // and made would stay 0.
    fs::remove_all(folder);
    const DiskCache cache(folder, "test");
    int made = 0;
    auto make = [&] {
        ++made;
        // Six samples in two channels are three frames. Stereo at 22050 makes a file that lost its
        // channel count or rate stand out.
        return makeClip({0.25f, -0.5f, 1.0f, -1.0f, 0.0f, 0.125f}, 2, 22050);
    };
    const ClipPtr first = cachedClip("clip test", make, cache);
    const ClipPtr again = cachedClip("clip test", make, cache);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(again->samples(), first->samples());
    EXPECT_EQ(again->channels(), 2);
    EXPECT_EQ(again->sampleRate(), 22050);

    // Cuts off the last four bytes, the size of one float, so the file still exists but no longer
    // holds the whole clip.
    fs::resize_file(cache.fileOf("clip test"), fs::file_size(cache.fileOf("clip test")) - 4);
    const ClipPtr remade = cachedClip("clip test", make, cache);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(remade->samples(), first->samples());
    fs::remove_all(folder);
}

} // namespace
} // namespace rl
