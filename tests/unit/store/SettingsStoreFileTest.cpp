// The file side: commit boundaries, crash loss, damaged files, paths.
#include "StoreTestSupport.h"

#include "platform/engine/Log.h"

#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace rl::test {
namespace {

namespace fs = std::filesystem;

// Reads in binary so bytes compare exactly. A file that cannot be opened gives an empty string,
// since the stream iterator equals the end at once.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held. The temporary stream is destroyed at the end of the statement, so
// the bytes are flushed and closed before the caller opens the path.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Finds the files set aside next to settings.db. Names containing "-wal" are skipped, so a
// database moved together with its log still counts as one copy.
std::vector<fs::path> damagedCopies(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can only match at the start of the name, which makes
        // this a prefix test.
        if (name.rfind("settings.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SettingsStoreFileTest, CrashKeepsCommittedFramesAndDropsTheUncommittedOne) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    // The store is opened in the child only, because an SQLite connection must not be carried
    // across a fork.
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // The child dies without unwinding, so no destructor gets to commit.
        auto store = SettingsStore::openFile(path);
        // _exit skips destructors. A normal return here would run the child's copy of TempDir and
        // delete the folder the parent is about to check.
        if (!store) _exit(2);
        store->setInt("kept", 1);
        store->setString("kept.text", "first");
        store->commit();
        store->setInt("kept", 2);
        store->setString("lost", "never committed");
        // SIGKILL cannot be caught, so the second "kept" and "lost" are still uncommitted at
        // death. Exit code 3 is reached only if the signal did not end the process.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    auto reopened = openOrFail(path);
    // 1 is the committed value; the 2 written after the commit died with the child.
    EXPECT_EQ(reopened->getInt("kept"), 1);
    EXPECT_EQ(reopened->getString("kept.text"), "first");
    EXPECT_FALSE(reopened->hasKey("lost"));
}

TEST(SettingsStoreFileTest, DestructorCommitsPendingWrites) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    auto store = openOrFail(path);
    store->setInt("coins", 250);
    store->setString("name", "spotter");
    // There is no explicit commit: both values can reach the file only through the destructor.
    store.reset();
    auto reopened = openOrFail(path);
    EXPECT_EQ(reopened->getInt("coins"), 250);
    EXPECT_EQ(reopened->getString("name"), "spotter");
}

TEST(SettingsStoreFileTest, PendingWritesCountChangedKeysUntilCommit) {
    TempDir dir;
    auto store = openOrFail(dir.file("settings.db"));
    EXPECT_EQ(store->pendingWrites(), 0u);
    store->setInt("a", 1);
    // The second write to "a" replaces the first in the count, so "a" and "b" make 2, not 3.
    store->setInt("a", 2);
    store->setFloat("b", 0.0f);
    EXPECT_EQ(store->pendingWrites(), 2u);
    store->commit();
    EXPECT_EQ(store->pendingWrites(), 0u);

    store->setInt("a", 2); // unchanged: nothing to write
    store->setFloat("b", 0.0f);
    EXPECT_EQ(store->pendingWrites(), 0u);
    // The sign of zero makes "b" a change, and deleting the stored "a" is another. Deleting a key
    // that does not exist adds nothing, so the count is 2.
    store->setFloat("b", -0.0f); // equal by ==, but a different stored value
    store->deleteKey("a");
    store->deleteKey("missing");
    EXPECT_EQ(store->pendingWrites(), 2u);
    // The clear supersedes both pending changes and counts as one write itself, so 2 drops to 1.
    store->deleteAll();
    EXPECT_EQ(store->pendingWrites(), 1u);
    store->commit();
    EXPECT_EQ(store->pendingWrites(), 0u);
}

TEST(SettingsStoreFileTest, CommitBlockedByAnotherWriterKeepsTheFrameForLater) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    auto store = openOrFail(path);
    store->setInt("before", 1);
    store->commit();

    // A second connection holds the write lock, as another game instance could.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write and
    // leave the store free to commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    DebugLog::instance().setEcho(false);
    DebugLog::instance().clear();
    store->setInt("during", 2);
    // Two commits fail in a row, yet the key stays pending once and the log gets a single line, so
    // a lock held for many frames does not flood it.
    store->commit();
    store->commit();
    EXPECT_EQ(store->pendingWrites(), 1u);
    EXPECT_EQ(store->getInt("during"), 2); // reads still see the write
    EXPECT_EQ(DebugLog::instance().countContaining("commit failed"), 1u);
    DebugLog::instance().setEcho(true);

    // The lock has to go before the next commit, which then writes the kept value without it being
    // set again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->commit();
    EXPECT_EQ(store->pendingWrites(), 0u);
    store.reset();
    EXPECT_EQ(openOrFail(path)->getInt("during"), 2);
}

TEST(SettingsStoreFileTest, CommitObserverHearsOnlyCommitsThatReachedTheFile) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    auto store = openOrFail(path);
    int heard = 0;
    store->setCommitObserver([&] { ++heard; });
    store->commit(); // nothing to write
    EXPECT_EQ(heard, 0);
    store->setInt("a", 1);
    store->setInt("b", 2);
    // Two changed keys in one commit notify once: the observer counts commits, not keys.
    store->commit();
    EXPECT_EQ(heard, 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    DebugLog::instance().setEcho(false);
    store->setInt("a", 3);
    store->commit(); // blocked: nothing new on disk
    EXPECT_EQ(heard, 1);
    DebugLog::instance().setEcho(true);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The blocked value 3 goes in now, so the notification comes with this commit and not with the
    // failed one.
    store->commit();
    EXPECT_EQ(heard, 2);

    // An in-memory store has no file to reach, so its commit leaves the count at 2.
    auto memory = SettingsStore::openMemory();
    memory->setCommitObserver([&] { ++heard; });
    memory->setInt("a", 1);
    memory->commit();
    EXPECT_EQ(heard, 2);
}

TEST(SettingsStoreFileTest, UsesWriteAheadLogging) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    // The temporary store is destroyed at the end of this statement, which commits and closes it
    // before the raw connection opens.
    openOrFail(path)->setInt("a", 1);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before the statement is finalized.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST(SettingsStoreFileTest, CreatesMissingParentFolders) {
    TempDir dir;
    const std::string path = dir.file("a/b/c/settings.db");
    openOrFail(path)->setInt("deep", 1);
    EXPECT_EQ(openOrFail(path)->getInt("deep"), 1);
}

// An unusable path is reported as null plus an error naming the path. It must not be mistaken for
// a damaged file: nothing is moved aside, and the folder standing at the path stays.
TEST(SettingsStoreFileTest, FailsWithAReasonWhenTheFileCannotBeCreated) {
    TempDir dir;
    writeFile(dir.path() / "plain-file", "not a folder");
    fs::create_directories(dir.path() / "a-folder");
    const std::string cases[] = {
        dir.file("plain-file/settings.db"), // parent is a file
        dir.file("a-folder"),               // the path is a folder
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_EQ(SettingsStore::openFile(path, &error), nullptr);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_TRUE(damagedCopies(dir).empty());
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "a-folder"));
}

// The fixed seed gives the same bytes on each run, so a failing case can be repeated. Each draw
// keeps only its low 8 bits.
std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// A real store file cut short in the middle of its pages.
std::string truncatedStore() {
    TempDir scratch;
    const std::string path = scratch.file("whole.db");
    {
        // The inner scope closes the store before the file is read. Closing the last connection
        // also folds the write-ahead log into the main file, so that file alone holds the 2000
        // values.
        auto store = openOrFail(path);
        for (int i = 0; i < 2000; ++i) store->setString("key." + std::to_string(i), std::string(200, 'v'));
    }
    const std::string whole = readFile(path);
    // The extra 100 bytes keep the cut off a page boundary: with 4096-byte pages, half the size is
    // a multiple of 2048.
    return whole.substr(0, whole.size() / 2 + 100);
}

// Builds an intact SQLite file whose "settings" table has the columns name and data. SQLite itself
// finds nothing wrong with it, so the store has to notice that the table is not its own.
std::string foreignDatabase() {
    TempDir scratch;
    const std::string path = scratch.file("foreign.db");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings (name TEXT, data BLOB); INSERT INTO settings VALUES ('a', 'b')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return readFile(path);
}

TEST(SettingsStoreFileTest, DamagedFileIsMovedAsideLoggedOnceAndTheStoreStartsEmpty) {
    struct Case {
        const char* label;
        std::string bytes;
    };
    // The header literal has 15 characters; the length 16 takes in its closing NUL, which is part
    // of the SQLite header.
    const Case cases[] = {
        {"random bytes", randomBytes(16 * 1024, 7)},
        {"database header then garbage", std::string("SQLite format 3", 16) + randomBytes(8192, 9)},
        {"store cut in half", truncatedStore()},
        {"database of another program", foreignDatabase()},
    };
    DebugLog::instance().setEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets its own folder and a cleared log, so the counts of 1 below belong to that
        // case alone.
        TempDir dir;
        const std::string path = dir.file("settings.db");
        writeFile(path, c.bytes);
        DebugLog::instance().clear();

        auto store = openOrFail(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(DebugLog::instance().countContaining("moved aside"), 1u);
        EXPECT_FALSE(store->hasKey("key.0"));
        EXPECT_FALSE(store->hasKey("a"));

        const auto copies = damagedCopies(dir);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(readFile(copies[0]) == c.bytes) << "the damaged file must be kept as it was";
        // The log line must name the copy, so that a player can find the old file.
        EXPECT_EQ(DebugLog::instance().countContaining(copies[0].string()), 1u);

        // The fresh file is a working store that is not taken for damaged again.
        store->setInt("after", 5);
        // Closing commits "after". The second open must neither log nor move anything, so both
        // counts stay at 1.
        store.reset();
        EXPECT_EQ(openOrFail(path)->getInt("after"), 5);
        EXPECT_EQ(DebugLog::instance().countContaining("moved aside"), 1u);
        EXPECT_EQ(damagedCopies(dir).size(), 1u);
    }
    DebugLog::instance().setEcho(true);
}

// Sets or unsets one environment variable for a scope and puts the former state back at the end,
// telling a variable that was unset from one that was empty.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The value is copied because the pointer from getenv may stop being valid once setenv or
        // unsetenv runs.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsStoreFileTest, DefaultPathFollowsTheDataHomeRules) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // nullptr unsets a variable and "" sets it empty. An empty or relative data home falls back to
    // HOME, which must itself be absolute: "relative/dir" with "relative/home" gives no path.
    const Case cases[] = {
        {"/data/home", "/home/player", "/data/home/ridgeline/settings.db"},
        {nullptr, "/home/player", "/home/player/.local/share/ridgeline/settings.db"},
        {"", "/home/player", "/home/player/.local/share/ridgeline/settings.db"},
        {"relative/dir", "/home/player", "/home/player/.local/share/ridgeline/settings.db"},
        {"/data/home", nullptr, "/data/home/ridgeline/settings.db"},
        // No folder named: no path, rather than a save in the working folder.
        {nullptr, nullptr, ""},
        {"", "", ""},
        {"relative/dir", "relative/home", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dataHome ? c.dataHome : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        ScopedEnv home("HOME", c.home);
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(SettingsStore::defaultPath(), c.expected);
    }
}

} // namespace
} // namespace rl::test
