// DontShow hides its object on its first frame; the wallet label follows the store.
#include "MenuFixture.h"
#include "platform/ui/Text.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

// Loads small scenes written in place and compares objects before and after a frame. The
// components act when frames run, not when the scene loads, so each check follows a frames() call
// except the one that shows the offer still active.
TEST_F(MenuTest, DontShowHidesItsObjectOnItsFirstFrameWithItsChildren) {
    scene("Menu", R"({ "objects": [ { "name": "Offer", "components": [ { "type": "DontShow" } ],
                                      "children": [ { "name": "Picture" } ] } ] })");
    load("Menu");
    EXPECT_TRUE(object("Offer").activeSelf()) << "created, not yet run";
    frames();
    EXPECT_FALSE(object("Offer").activeSelf());
    // The child is hidden through its parent, so its state in the hierarchy is asked for, not its
    // own flag.
    EXPECT_FALSE(object("Offer/Picture").activeInHierarchy());
    // A world search passes over inactive objects, while the fixture's object() still reaches this
    // one.
    EXPECT_EQ(world.find("Offer"), nullptr);
}

TEST_F(MenuTest, WalletLabelShowsStoredCashAndMedalsAndFollowsChanges) {
    canvasScene("Menu", R"({ "name": "Wallet", "components": [ { "type": "RectTransform" },
        { "type": "WalletLabel", "cashText": "Cash", "medalText": "Medals" } ],
      "children": [ { "name": "Cash", "components": [ { "type": "RectTransform" }, { "type": "Text", "text": "?" } ] },
                    { "name": "Medals", "components": [ { "type": "RectTransform" }, { "type": "Text", "text": "?" } ] } ] })");
    load("Menu");
    frames();
    EXPECT_EQ(component<rl::ui::Text>("Canvas/Wallet/Cash").text, "0") << "an absent balance reads 0";
    // The store is written directly and the label is not told; the next frame has to pick up both
    // balances.
    store->setInt(StaticKey::Cash, 1250);
    store->setInt(StaticKey::Medal, 7);
    frames();
    EXPECT_EQ(component<rl::ui::Text>("Canvas/Wallet/Cash").text, "1250");
    EXPECT_EQ(component<rl::ui::Text>("Canvas/Wallet/Medals").text, "7");
}

} // namespace
} // namespace ridgeline::test
