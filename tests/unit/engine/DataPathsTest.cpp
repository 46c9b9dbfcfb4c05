#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/DataPaths.h"

namespace fs = std::filesystem;

// An installed game is PREFIX/bin/ridgeline beside PREFIX/share/ridgeline/content;
// anything short of that must not be taken for one.
TEST(DataPaths, FindsTheInstalledDataBesideTheBinaryOnly) {
    const fs::path root = fs::temp_directory_path() / "ridgeline-datapaths-test";
    fs::remove_all(root);
    fs::create_directories(root / "good/bin");
    fs::create_directories(root / "good/share/ridgeline/content/scenes");
    fs::create_directories(root / "nocontent/bin");
    fs::create_directories(root / "nocontent/share/ridgeline/fonts");
    fs::create_directories(root / "buildtree/bin");

    ASSERT_TRUE(rl::installedDataDir(root / "good/bin").has_value());
    EXPECT_EQ(fs::weakly_canonical(*rl::installedDataDir(root / "good/bin")),
              fs::weakly_canonical(root / "good/share/ridgeline"));
    EXPECT_FALSE(rl::installedDataDir(root / "nocontent/bin").has_value());
    EXPECT_FALSE(rl::installedDataDir(root / "buildtree/bin").has_value());
    EXPECT_FALSE(rl::installedDataDir(fs::path()).has_value());
    fs::remove_all(root);
}

TEST(DataPaths, TheRunningExecutableHasAFolder) {
    const fs::path dir = rl::executableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::is_directory(dir));
}
