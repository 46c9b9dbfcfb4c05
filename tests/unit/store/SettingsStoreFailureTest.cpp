// A store whose disk fills up, and the privacy of what it writes.
#include "StoreTestSupport.h"

#include <sys/stat.h>

#include <gmock/gmock.h>

#include "platform/engine/Log.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;

unsigned mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

class SettingsStoreFailureTest : public ::testing::Test {
protected:
    void SetUp() override { DebugLog::instance().setEcho(false); }
    TempDir dir;
};

// One big value that no longer fits once blocked every small write after it,
// and at exit the game dropped them all in silence.
TEST_F(SettingsStoreFailureTest, AFullDiskKeepsSmallWritesFlowingAndSaysWhatIsUnsaved) {
    const std::string path = dir.file("settings.db");
    auto store = openOrFail(path);
    store->setInt("before", 1);
    store->commit();
    store->limitFileSize(1); // no room beyond the pages in use
    store->setString("replay", std::string(64 * 1024, 'r'));
    store->setInt("cash", 10);
    store->commit();
    EXPECT_TRUE(store->commitFailing());
    EXPECT_THAT(store->failureReason(), ::testing::StartsWith("disk full"));
    EXPECT_EQ(store->pendingWrites(), 1u) << "only the value that cannot fit is left";
    EXPECT_EQ(DebugLog::instance().countContaining("commit failed, retrying next frame: disk full"), 1u);

    // Later frames: small writes still land; the big one stays pending, once.
    for (int frame = 0; frame < 5; ++frame) {
        store->setInt("cash", 20 + frame);
        store->setString("replay", std::string(64 * 1024, 'a' + frame));
        store->commit();
    }
    EXPECT_EQ(store->pendingWrites(), 1u);
    EXPECT_EQ(store->unsavedReport(), "1 setting could not be saved to " + path + ": " + store->failureReason());
    {
        auto other = openOrFail(path);
        EXPECT_EQ(other->getInt("cash"), 24);
        EXPECT_FALSE(other->hasKey("replay"));
    }

    // Room again: the latest value goes in and the failure is over.
    store->limitFileSize(0);
    store->commit();
    EXPECT_FALSE(store->commitFailing());
    EXPECT_EQ(store->failureReason(), "");
    EXPECT_EQ(store->unsavedReport(), "");
    store.reset();
    auto reopened = openOrFail(path);
    EXPECT_EQ(reopened->getString("replay"), std::string(64 * 1024, 'e'));
    EXPECT_EQ(reopened->getInt("before"), 1);
}

TEST_F(SettingsStoreFailureTest, AClearThatCannotBeSavedHoldsBackTheWritesAfterIt) {
    const std::string path = dir.file("settings.db");
    auto store = openOrFail(path);
    store->setString("old", std::string(32 * 1024, 'o'));
    store->commit();
    store->limitFileSize(1);
    store->deleteAll();
    store->setString("new", std::string(64 * 1024, 'n'));
    store->commit();
    // The clear frees room, so it goes in alone; the big write still cannot.
    auto other = openOrFail(path);
    EXPECT_FALSE(other->hasKey("old"));
    EXPECT_FALSE(other->hasKey("new"));
    EXPECT_EQ(store->pendingWrites(), 1u);
}

TEST_F(SettingsStoreFailureTest, TheFileIsThePlayersAloneAndSoAreTheFoldersMadeForIt) {
    const fs::path shared = dir.path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(0755));
    const std::string path = (shared / "ridgeline" / "saves" / "settings.db").string();
    auto store = openOrFail(path);
    store->setString("PlayerName", "spotter");
    store->commit();
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode((shared / "ridgeline").string()), 0700u);
    EXPECT_EQ(mode((shared / "ridgeline" / "saves").string()), 0700u);
    EXPECT_EQ(mode(path + "-wal"), 0600u);
    EXPECT_EQ(mode(shared.string()), 0755u) << "a folder that was there stays as it was";

    // A file an older version left readable to everyone is narrowed.
    store.reset();
    fs::permissions(path, fs::perms(0644));
    auto again = openOrFail(path);
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(again->getString("PlayerName"), "spotter");
}

} // namespace
} // namespace rl::test
