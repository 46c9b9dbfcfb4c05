// Values and keys: what goes in comes back out, in memory and through the file.
#include "StoreTestSupport.h"

#include <limits>

namespace rl::test {
namespace {

// The label names a case in failure output, where the key itself may be empty or 20,000 characters
// long.
struct RoundTripCase {
    const char* label;
    std::string key;
    TestValue value;
};

// Values run from 1 to 255: index 0 gives 1 and index 1 gives 1 + 7919 % 255 = 15. As 7919 shares
// no factor with 255, each run of 255 bytes holds every value except NUL once.
std::string everyByteButNul(std::size_t size) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>(1 + (i * 7919) % 255);
    return s;
}

std::vector<RoundTripCase> roundTripCases() {
    using F = std::numeric_limits<float>;
    // The NUL case passes its length, 6 + 1 + 5 = 12, because a plain literal would end at
    // "before". The two padded keys differ only in outer spaces and hold -3 and -4, so trimming
    // keys would show up as a wrong value.
    return {
        {"int zero", "int.zero", 0},
        {"int negative", "int.negative", -1},
        {"int max", "int.max", std::numeric_limits<int>::max()},
        {"int min", "int.min", std::numeric_limits<int>::min()},
        {"float fraction", "float.fraction", 0.1f},
        {"float negative zero", "float.negzero", -0.0f},
        {"float denormal", "float.denormal", F::denorm_min()},
        {"float max", "float.max", F::max()},
        {"float infinity", "float.inf", -F::infinity()},
        {"float NaN", "float.nan", F::quiet_NaN()},
        {"string empty", "string.empty", std::string()},
        {"string UTF-8", "string.utf8", std::string("Grüße, 狙撃手 🎯 — ąčę")},
        {"string quotes", "string.quotes", std::string("'); DROP TABLE settings; -- \"x\" `y`")},
        {"string newlines", "string.lines", std::string("line 1\r\nline 2\n\ttabbed\\")},
        {"string 100 KB", "string.large", everyByteButNul(100 * 1024)},
        {"string with NUL", "string.nul", std::string("before\0after", 12)},
        {"key empty", "", 42},
        {"key UTF-8", "ключ.設定.🔑", std::string("value")},
        {"key quotes", "key'with\"quotes'); --", 7.5f},
        {"key long", std::string(20000, 'k') + "end", 9},
        {"key binary-ish", everyByteButNul(300), std::string("b")},
        {"key with space", " padded key ", -3},
        {"key padded differs", "padded key", -4},
    };
}

class SettingsStoreValuesTest : public ::testing::Test {
protected:
    // The old store is closed first, which also commits what is pending. store_ is null
    // afterwards, so a test must go on with the returned store.
    std::unique_ptr<SettingsStore> reopen() {
        store_.reset();
        return openOrFail(path_);
    }

    // The order of these members matters: each initializer uses the one before it, and destruction
    // runs backwards, closing the store before its folder is removed.
    TempDir dir_;
    std::string path_ = dir_.file("settings.db");
    std::unique_ptr<SettingsStore> store_ = openOrFail(path_);
};

TEST_F(SettingsStoreValuesTest, ValuesRoundTripInMemoryAndThroughTheFile) {
    const auto cases = roundTripCases();
    auto memory = SettingsStore::openMemory();
    // All cases are written before any is read, so a key that overwrote another would be caught.
    for (const auto& c : cases) {
        writeValue(*memory, c.key, c.value);
        writeValue(*store_, c.key, c.value);
    }
    store_->commit();
    auto reopened = reopen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        expectValue(*memory, c.key, c.value);
        expectValue(*reopened, c.key, c.value);
    }
}

TEST_F(SettingsStoreValuesTest, ReadingWithAnotherTypeGivesTheDefault) {
    store_->setInt("i", 5);
    store_->setFloat("f", 2.5f);
    store_->setString("s", "12");
    store_->commit();
    // The same checks run on the live store and on the reopened one, since the type must survive
    // the file as well as memory. Each default differs from the stored value, so a silent
    // conversion would be seen.
    const auto expectOnlyOwnType = [](const SettingsStore& store) {
        EXPECT_EQ(store.getFloat("i", -1.5f), -1.5f);
        EXPECT_EQ(store.getString("i", "dflt"), "dflt");
        EXPECT_EQ(store.getInt("f", -7), -7);
        EXPECT_EQ(store.getString("f", "dflt"), "dflt");
        EXPECT_EQ(store.getInt("s", -7), -7); // "12" is not parsed as a number
        EXPECT_EQ(store.getFloat("s", -1.5f), -1.5f);
        EXPECT_EQ(store.getInt("missing", -7), -7);
        EXPECT_EQ(store.getString("missing"), "");
    };
    {
        SCOPED_TRACE("before reopening");
        expectOnlyOwnType(*store_);
    }
    SCOPED_TRACE("after reopening");
    expectOnlyOwnType(*reopen());
}

TEST_F(SettingsStoreValuesTest, WritingANewTypeReplacesTheKey) {
    struct Case {
        const char* key;
        TestValue first;
        TestValue second;
    };
    // In the last case int 0 and float 0.0f share the same 32 zero bits, so only the stored type
    // tells them apart. The label doubles as the key.
    const Case cases[] = {
        {"int then string", 5, std::string("five")},
        {"string then float", std::string("x"), 0.25f},
        {"float then int", 0.5f, 0},
        {"int then float of same bits", 0, 0.0f},
    };
    for (const auto& c : cases) {
        writeValue(*store_, c.key, c.first);
        // Committing the first type makes the second write replace a row already in the file, not
        // just a pending value.
        store_->commit();
        writeValue(*store_, c.key, c.second);
    }
    store_->commit();
    auto reopened = reopen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        expectValue(*reopened, c.key, c.second);
        // The first type now reads as the default.
        if (std::holds_alternative<int>(c.first)) {
            // The defaults 99, 9 and "d" match neither value of their case, so getting one back
            // proves the old type is gone.
            EXPECT_EQ(reopened->getInt(c.key, 99), 99);
        } else if (std::holds_alternative<float>(c.first)) {
            EXPECT_EQ(reopened->getFloat(c.key, 9.f), 9.f);
        } else {
            EXPECT_EQ(reopened->getString(c.key, "d"), "d");
        }
    }
}

TEST_F(SettingsStoreValuesTest, DeletedKeysStayDeleted) {
    store_->setInt("keep", 1);
    store_->setInt("gone", 2);
    store_->setString("gone.same.frame", "x");
    store_->setInt("back", 3);
    store_->commit();

    store_->deleteKey("gone");
    store_->deleteKey("never.written"); // harmless
    store_->setString("new.then.deleted", "y");
    // This key is written and deleted between two commits, so the delete must also cancel a write
    // that never reached the file.
    store_->deleteKey("new.then.deleted");
    store_->deleteKey("back");
    // The later write wins over the delete before it: "back" must read 4 after reopening, neither
    // 3 nor missing.
    store_->setInt("back", 4); // deleted and written again in one frame
    EXPECT_FALSE(store_->hasKey("gone"));
    EXPECT_EQ(store_->getInt("gone", -1), -1);
    store_->commit();

    auto reopened = reopen();
    EXPECT_EQ(reopened->getInt("keep"), 1);
    EXPECT_FALSE(reopened->hasKey("gone"));
    EXPECT_FALSE(reopened->hasKey("new.then.deleted"));
    EXPECT_FALSE(reopened->hasKey("never.written"));
    EXPECT_EQ(reopened->getInt("back"), 4);
}

TEST_F(SettingsStoreValuesTest, DeleteAllPersistsAndLaterWritesOfTheFrameSurvive) {
    for (int i = 0; i < 50; ++i) store_->setInt("old." + std::to_string(i), i);
    store_->commit();

    store_->setInt("written.before.clear", 1);
    // The clear covers the 50 committed keys and the write still pending from this frame. Only
    // what is set after it survives, so the commit has to keep that order.
    store_->deleteAll();
    EXPECT_FALSE(store_->hasKey("old.0"));
    store_->setFloat("written.after.clear", 2.0f);
    store_->commit();

    auto reopened = reopen();
    EXPECT_FALSE(reopened->hasKey("old.0"));
    EXPECT_FALSE(reopened->hasKey("old.49"));
    EXPECT_FALSE(reopened->hasKey("written.before.clear"));
    EXPECT_EQ(reopened->getFloat("written.after.clear"), 2.0f);

    // This time nothing follows the clear, so a commit holding only a clear must reach the file
    // too.
    reopened->deleteAll();
    reopened->commit();
    reopened.reset();
    EXPECT_FALSE(openOrFail(path_)->hasKey("written.after.clear"));
}

TEST(SettingsStoreMemoryTest, DeletesAndHasKeyWorkWithoutAFile) {
    auto store = SettingsStore::openMemory();
    EXPECT_FALSE(store->hasKey("a"));
    store->setInt("a", 1);
    store->setString("b", "");
    EXPECT_TRUE(store->hasKey("a"));
    EXPECT_TRUE(store->hasKey("b")); // an empty string is still a value
    store->deleteKey("a");
    EXPECT_FALSE(store->hasKey("a"));
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("b"));
    store->setInt("c", 3);
    // Commit empties the pending count even with no file behind the store, and the value stays
    // readable.
    store->commit();
    EXPECT_EQ(store->pendingWrites(), 0u);
    EXPECT_EQ(store->getInt("c"), 3);
}

} // namespace
} // namespace rl::test
