// One input working two actions: found, unless the actions never act at once.
#include <gtest/gtest.h>

#include "platform/input/BindingClashes.h"

namespace rl {
namespace {

TEST(BindingClashesTest, AnInputSharedByTwoActionsIsFoundUnlessThePairIsExclusive) {
    ActionMap m;
    m.bind("primaryWeapon", {"1", "pad_left"});
    m.bind("zoomOut", {"-", "pad_left"});
    m.bind("run", {"left shift"});
    m.bind("holdBreath", {"left shift", "pad_ls"});
    m.bind("fire", {"mouse0", "mouse0"}); // listed twice in one action: no clash

    const auto all = bindingClashes(m);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(describe(all[0]), "left shift: holdBreath and run");
    EXPECT_EQ(describe(all[1]), "pad_left: primaryWeapon and zoomOut");

    const auto allowed = bindingClashes(m, {{"run", "holdBreath"}});
    ASSERT_EQ(allowed.size(), 1u);
    EXPECT_EQ(allowed[0].input, "pad_left");
}

TEST(BindingClashesTest, ThreeActionsOnOneInputGiveEveryPair) {
    ActionMap m;
    m.bind("a", {"x"});
    m.bind("b", {"x"});
    m.bind("c", {"x"});
    const auto clashes = bindingClashes(m, {{"a", "b"}});
    ASSERT_EQ(clashes.size(), 2u);
    EXPECT_EQ(describe(clashes[0]), "x: a and c");
    EXPECT_EQ(describe(clashes[1]), "x: b and c");
}

} // namespace
} // namespace rl
