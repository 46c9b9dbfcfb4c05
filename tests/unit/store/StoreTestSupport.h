#pragma once
// Shared helpers for the settings store tests: a scratch folder and a value
// table type that can hold what the store holds.
#include "platform/store/FloatBits.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>

namespace rl::test {

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ridgeline-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

using TestValue = std::variant<int, float, std::string>;

inline void writeValue(SettingsStore& store, std::string_view key, const TestValue& value) {
    if (const auto* i = std::get_if<int>(&value)) store.setInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    else store.setString(key, std::get<std::string>(value));
}

// Checks the value reads back exactly (floats bit for bit) with a default that
// could not be mistaken for it.
inline void expectValue(const SettingsStore& store, std::string_view key, const TestValue& value) {
    EXPECT_TRUE(store.hasKey(key));
    if (const auto* i = std::get_if<int>(&value)) {
        EXPECT_EQ(store.getInt(key, *i ^ 0x5a5a), *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        const float read = store.getFloat(key, *f + 1.0f);
        EXPECT_EQ(floatBits(read), floatBits(*f))
            << "read " << read << ", wrote " << *f;
    } else {
        const std::string& s = std::get<std::string>(value);
        const std::string read = store.getString(key, s + "-absent");
        EXPECT_EQ(read.size(), s.size());
        EXPECT_TRUE(read == s);
    }
}

inline std::unique_ptr<SettingsStore> openOrFail(const std::string& path) {
    std::string error;
    auto store = SettingsStore::openFile(path, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

} // namespace rl::test
