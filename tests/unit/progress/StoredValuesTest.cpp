/*
 * Checks the helpers that read and write flags and counters, setting or reading the raw number in
 * the store on the other side.
 */
#include <climits>
#include <optional>

#include "ProgressFixture.h"
#include "progress/StoredValues.h"

namespace ridgeline::test {
namespace {

using StoredValuesTest = ProgressTest;

TEST_F(StoredValuesTest, FlagsReadAnyNonZeroAsOnAndAreWrittenAsZeroOrOne) {
    struct Case {
        std::optional<int> stored;
        int defaultValue;
        bool want;
    };
    // The first two rows store nothing, so the default decides. In the third a stored 0 wins over
    // a default of 1.
    const Case cases[] = {
        {std::nullopt, 0, false}, {std::nullopt, 1, true}, {0, 1, false},
        {1, 0, true},             {2, 0, true},            {-1, 0, true},
    };
    for (const Case& c : cases) {
        store->deleteAll();
        if (c.stored) store->setInt("Flag", *c.stored);
        // 999 only marks an absent value in the failure message.
        EXPECT_EQ(readFlag("Flag", c.defaultValue), c.want) << (c.stored ? *c.stored : 999) << " " << c.defaultValue;
    }
    writeFlag("Flag", true);
    // The default 7 would show up if nothing had been written.
    EXPECT_EQ(store->getInt("Flag", 7), 1);
    writeFlag("Flag", false);
    EXPECT_EQ(store->getInt("Flag", 7), 0);
}

TEST_F(StoredValuesTest, StoredIntAdditionStartsFromZeroAndWrapsInsteadOfOverflowing) {
    addToStoredInt("Counter", -4);
    EXPECT_EQ(storedInt("Counter"), -4);
    store->setInt("Counter", INT_MAX - 1);
    // INT_MAX - 1 + 3 is two past INT_MAX, which wraps to INT_MIN + 1.
    addToStoredInt("Counter", 3);
    EXPECT_EQ(storedInt("Counter"), INT_MIN + 1);
    EXPECT_EQ(wrappingDifference(INT_MIN, 1), INT_MAX);
}

} // namespace
} // namespace ridgeline::test
