// The game's pictures are painted when first shown; until then layout works
// from the size each one was registered with, so that size must be the
// painted one.
#include <gtest/gtest.h>

#include "inventory/InventoryTypes.h"
#include "menu/MenuScreenTypes.h"
#include "menu/MenuTypes.h"
#include "platform/ui/SpriteCatalog.h"

namespace ridgeline {
namespace {

TEST(MenuArt, EveryPictureIsPaintedAtTheSizeItWasRegisteredWith) {
    registerMenuTypes();
    registerMenuScreenTypes();
    registerInventoryTypes();
    rl::ui::SpriteCatalog& catalog = rl::ui::SpriteCatalog::instance();
    int checked = 0;
    for (const std::string& name : catalog.names()) {
        const rl::ui::SpriteInfo* info = catalog.find(name);
        ASSERT_NE(info, nullptr);
        if (info->plainWhite) continue;
        const rl::Image& pixels = catalog.pixels(name);
        EXPECT_EQ(glm::vec2(pixels.width, pixels.height), info->size) << name;
        ++checked;
    }
    EXPECT_GT(checked, 40) << "the game's pictures are in the catalog";
}

} // namespace
} // namespace ridgeline
