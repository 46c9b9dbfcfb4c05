#pragma once
// The menu suite's world (UI toolkit, menu, inventory, an in-memory store)
// with every game type registered, for tests of the shipped start-up scene.
// The player has accepted the consent screen before: the loading panel is
// what the scene shows.
#include "../menu/MenuFixture.h"
#include "ads/AdsTypes.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {

class StartupTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        registerAdsTypes();
        store->setInt(StaticKey::AcceptPolicy, 1);
    }
};

} // namespace ridgeline::test
