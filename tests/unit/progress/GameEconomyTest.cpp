/*
 * Checks the wallet operations of GameEconomy against the settings store. The table tests set all
 * five balances, call one operation through its registered name, then compare the target balance
 * and make sure the other four kept their values. Amounts may go negative or wrap, and only stars
 * have an upper limit. The last test calls the methods directly and changes the store in between,
 * to show that the wallet holds no copy.
 */
#include <climits>
#include <optional>
#include <string>

#include "ProgressFixture.h"
#include "progress/GameEconomy.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

// Every case starts from these balances, so an operation that touches the wrong
// currency shows up as a changed neighbour.
struct Balances {
    std::string_view key;
    int value;
};
// All five values differ and none is 0, so a write to the wrong key or a lost balance cannot go
// unnoticed.
constexpr Balances kStart[] = {{StaticKey::Cash, 1000},
                               {StaticKey::Medal, 200},
                               {StaticKey::Star, 30},
                               {StaticKey::Grenade, 4},
                               {StaticKey::Armor, 3}};

// The wallet is driven through its registered operations, the way purchases,
// rewards and content call it.
class GameEconomyTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        scene("Startup", R"({ "objects": [ { "name": "Economy", "components": [ { "type": "GameEconomy" } ] } ] })");
        load("Startup");
        // call dereferences the instance, so a missing one must stop the test before its body
        // runs.
        ASSERT_TRUE(GameEconomy::instance);
    }
    // Restores all balances, then gives the tested key its case value; nullopt removes the key.
    void reset(std::string_view key, std::optional<int> stored) {
        for (const Balances& b : kStart) store->setInt(b.key, b.value);
        if (stored) {
            store->setInt(key, *stored);
        } else {
            // The loop above has just written this key, so the deletion must come after it.
            store->deleteKey(key);
        }
    }
    // Calls the one-argument operation `name`; the result box is empty for void.
    rl::ValueBox call(const std::string& name, int amount) {
        const rl::ComponentType& type = GameEconomy::staticType();
        // A name may have several overloads. Exactly one with a single parameter is required,
        // because the code below takes the first entry and passes one argument.
        const auto ops = type.findOperations(name);
        if (ops.size() != 1 || ops[0]->params.size() != 1) {
            ADD_FAILURE() << "no single one-argument operation " << name;
            // The empty box looks the same as the result of a void operation, so the failure
            // recorded above is what marks the test as failed.
            return {};
        }
        // The arguments are passed as untyped pointers, so amount must have the int type the
        // operation expects. It is a local copy that lives through the call.
        void* args[] = {&amount};
        return ops[0]->invoke(type.self(*GameEconomy::instance), args);
    }
    void expectNeighboursUntouched(std::string_view key, const std::string& what) const {
        for (const Balances& b : kStart) {
            // The tested key is skipped, as its new value is checked by the caller.
            if (b.key != key) {
                EXPECT_EQ(store->getInt(b.key, 0), b.value) << what << " changed " << b.key;
            }
        }
    }
};

TEST_F(GameEconomyTest, AddAndSubtractRewriteTheStoredBalance) {
    struct Case {
        const char* op;
        std::string_view key;
        std::optional<int> stored; // nullopt: key absent
        int amount;
        int want;
    };
    // The star cases fix the limit at 105: 104 + 1 is stored, 104 + 2 = 106 is refused and leaves
    // 104, and 110 - 5 = 105 is accepted although the old value was above the limit. An absent key
    // counts as 0, so adding 25 gives 25.
    const Case cases[] = {
        {"AddCash", StaticKey::Cash, 50, 25, 75},
        {"AddCash", StaticKey::Cash, std::nullopt, 25, 25},
        {"AddCash", StaticKey::Cash, INT_MAX, 1, INT_MIN}, // no overflow check: 32-bit wrap
        {"SubtractCash", StaticKey::Cash, 50, 60, -10},    // no floor at zero
        {"AddMedal", StaticKey::Medal, 5, 3, 8},
        {"SubtractMedal", StaticKey::Medal, 3, 10, -7},
        {"AddStar", StaticKey::Star, 104, 1, 105},
        {"AddStar", StaticKey::Star, 104, 2, 104}, // past the limit: nothing added, not even in part
        {"AddStar", StaticKey::Star, 105, 0, 105},
        {"AddStar", StaticKey::Star, std::nullopt, 3, 3},
        {"AddStar", StaticKey::Star, 110, -5, 105}, // stored values are trusted; only the sum is checked
        {"SubtractStar", StaticKey::Star, 10, 4, 6},
        {"AddGrenade", StaticKey::Grenade, 5, 2, 7},
        {"SubtractGrenade", StaticKey::Grenade, 1, 2, -1},
        {"AddArmor", StaticKey::Armor, 2, 1, 3},
        {"SubtractArmor", StaticKey::Armor, 2, 2, 0},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.op) + "(" + std::to_string(c.amount) + ") on " +
                                 (c.stored ? std::to_string(*c.stored) : "absent");
        reset(c.key, c.stored);
        // The empty box shows that the operation returns nothing, so a caller of AddStar gets no
        // sign that the stars were refused.
        EXPECT_TRUE(call(c.op, c.amount).empty()) << what;
        // No case expects 12345, so this default exposes a key that is absent after the call.
        EXPECT_EQ(store->getInt(c.key, 12345), c.want) << what;
        expectNeighboursUntouched(c.key, what);
    }
}

TEST_F(GameEconomyTest, ChecksCompareStoredAgainstRequiredAndWriteNothing) {
    struct Case {
        const char* op;
        std::string_view key;
        std::optional<int> stored;
        int required;
        bool want;
    };
    // The comparison is stored >= required, with equality enough. An absent key counts as 0, so it
    // meets 0 but not 1, and negative values follow the same rule: -5 meets -6.
    const Case cases[] = {
        {"CheckRequiredCash", StaticKey::Cash, 50, 50, true},
        {"CheckRequiredCash", StaticKey::Cash, 49, 50, false},
        {"CheckRequiredCash", StaticKey::Cash, std::nullopt, 0, true},
        {"CheckRequiredCash", StaticKey::Cash, std::nullopt, 1, false},
        {"CheckRequiredCash", StaticKey::Cash, -5, -6, true},
        {"CheckRequiredMedal", StaticKey::Medal, 10, 10, true},
        {"CheckRequiredMedal", StaticKey::Medal, 9, 10, false},
        {"CheckRequiredStar", StaticKey::Star, 3, 3, true},
        {"CheckRequiredStar", StaticKey::Star, 2, 3, false},
        {"CheckRequiredGrenade", StaticKey::Grenade, 1, 1, true},
        {"CheckRequiredGrenade", StaticKey::Grenade, 0, 1, false},
        {"CheckRequiredArmor", StaticKey::Armor, 2, 2, true},
        {"CheckRequiredArmor", StaticKey::Armor, 1, 2, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.op) + "(" + std::to_string(c.required) + ") on " +
                                 (c.stored ? std::to_string(*c.stored) : "absent");
        reset(c.key, c.stored);
        const rl::ValueBox result = call(c.op, c.required);
        // The box must hold a value before as<bool> reads it, so this check is fatal.
        ASSERT_FALSE(result.empty()) << what;
        EXPECT_EQ(result.as<bool>(), c.want) << what;
        // A check on an absent key must not create it, not even with the 0 it was read as.
        EXPECT_EQ(store->hasKey(c.key), c.stored.has_value()) << what;
        if (c.stored) {
            EXPECT_EQ(store->getInt(c.key, 0), *c.stored) << what;
        }
        expectNeighboursUntouched(c.key, what);
    }
}

TEST_F(GameEconomyTest, KeepsNoBalanceOfItsOwnEveryCallReadsTheStore) {
    reset(StaticKey::Cash, 120);
    GameEconomy& wallet = *GameEconomy::instance;
    // Spending the exact balance is allowed: 120 meets 120, and the subtraction leaves 0.
    ASSERT_TRUE(wallet.CheckRequiredCash(120));
    wallet.SubtractCash(120);
    EXPECT_EQ(storedInt(StaticKey::Cash), 0);
    EXPECT_FALSE(wallet.CheckRequiredCash(1)) << "the balance is re-read from the store on every call";
    store->setInt(StaticKey::Cash, 1); // written by someone else, e.g. a quest claim
    EXPECT_TRUE(wallet.CheckRequiredCash(1));
}

} // namespace
} // namespace ridgeline::test
