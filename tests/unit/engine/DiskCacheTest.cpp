#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/cache/DiskCache.h"

namespace rl {
namespace {

namespace fs = std::filesystem;

class DiskCacheTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("ridgeline-cache-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }
    static std::vector<char> readFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeFile(const fs::path& file, const std::vector<char>& data) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
    }

    fs::path folder;
};

TEST_F(DiskCacheTest, KeepsWhatWasStoredAcrossInstances) {
    const std::vector<std::uint8_t> payload = bytes("a picture's pixels");
    EXPECT_FALSE(DiskCache(folder, "1").load("sprite a 4x4").has_value()) << "nothing stored yet";
    ASSERT_TRUE(DiskCache(folder, "1").store("sprite a 4x4", payload));
    EXPECT_EQ(DiskCache(folder, "1").load("sprite a 4x4"), payload);
    EXPECT_FALSE(DiskCache(folder, "1").load("sprite a 8x8").has_value()) << "another input is another entry";
    ASSERT_TRUE(DiskCache(folder, "1").store("empty", {}));
    EXPECT_EQ(DiskCache(folder, "1").load("empty"), std::vector<std::uint8_t>{});
}

TEST_F(DiskCacheTest, DamagedOrStaleEntriesReadAsMissingAndAreMadeAgain) {
    const std::string key = "music menu";
    const std::vector<std::uint8_t> payload = bytes("0123456789abcdefghijklmnopqrstuvwxyz");
    struct Case {
        const char* what;
        std::function<void(const DiskCache&, const fs::path&)> damage;
    } cases[] = {
        {"another build's entry", [&](const DiskCache&, const fs::path&) { DiskCache(folder, "2").store(key, payload); }},
        {"cut short", [](const DiskCache&, const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 5); }},
        {"one byte changed",
         [](const DiskCache&, const fs::path& f) {
             auto data = readFile(f);
             data[data.size() - 3] ^= 0x40;
             writeFile(f, data);
         }},
        {"a byte too many",
         [](const DiskCache&, const fs::path& f) {
             auto data = readFile(f);
             data.push_back('!');
             writeFile(f, data);
         }},
        {"empty file", [](const DiskCache&, const fs::path& f) { writeFile(f, {}); }},
        {"not a cache file", [](const DiskCache&, const fs::path& f) { writeFile(f, {'h', 'e', 'l', 'l', 'o'}); }},
        {"another key's entry in its place",
         [&](const DiskCache& c, const fs::path& f) {
             c.store("music other", payload);
             fs::copy_file(c.fileOf("music other"), f, fs::copy_options::overwrite_existing);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        const DiskCache cache(folder, "1");
        ASSERT_TRUE(cache.store(key, payload));
        c.damage(cache, cache.fileOf(key));
        EXPECT_FALSE(cache.load(key).has_value());
        EXPECT_FALSE(fs::exists(cache.fileOf(key))) << "a bad entry is removed";
        ASSERT_TRUE(cache.store(key, payload));
        EXPECT_EQ(cache.load(key), payload) << "and made again";
    }
}

TEST_F(DiskCacheTest, AnEmptyFolderOrAnUnwritableOneTurnsTheCacheOff) {
    const DiskCache off({}, "1");
    EXPECT_FALSE(off.enabled());
    EXPECT_FALSE(off.store("k", bytes("v")));
    EXPECT_FALSE(off.load("k").has_value());

    fs::create_directories(folder);
    writeFile(folder / "file", {'x'}); // a file where the folder should be
    const DiskCache blocked(folder / "file" / "cache", "1");
    EXPECT_FALSE(blocked.store("k", bytes("v")));
    EXPECT_FALSE(blocked.load("k").has_value());
}

} // namespace
} // namespace rl
