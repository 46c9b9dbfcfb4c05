// The kit's weapon numbers read outside a level: the same as the level's own
// weapons, how a store line reads them, and a broken prefab reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KitFixture.h"
#include "platform/kits/shooter/weaponsheet/WeaponSheet.h"
#include "platform/reflect/JsonDocument.h"

namespace rl::test {
namespace {

// Every weapon of the sheet matches the one the level built from the same
// prefab, field for field where a number shows or plays.
TEST_F(KitTest, TheSheetHoldsTheWeaponsTheLevelBuilds) {
    // set() and weapon() below read the level's player, so the level has to be loaded first.
    loadLevel();
    const WeaponSheet sheet = WeaponSheet::read(RIDGELINE_CONTENT_DIR);
    // ASSERT, because the loop uses the sheet's size to index the level's weapons too.
    ASSERT_EQ(sheet.size(), set().weaponOrder.size());
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        const Weapon& live = weapon(static_cast<int>(i));
        const Weapon* read = sheet.weapon(static_cast<int>(i));
        SCOPED_TRACE(live.gameObject().name());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->kind, live.kind);
        // Exact comparison, even for floats: both sides read the same number from the same prefab,
        // so there is no rounding to forgive.
        EXPECT_EQ(read->damage, live.damage);
        EXPECT_EQ(read->range, live.range);
        EXPECT_EQ(read->fireInterval, live.fireInterval);
        EXPECT_EQ(read->automatic, live.automatic);
        EXPECT_EQ(read->bulletsPerMagazine, live.bulletsPerMagazine);
        EXPECT_EQ(read->pellets, live.pellets);
        EXPECT_EQ(read->scopeFieldOfView, live.scopeFieldOfView);
        EXPECT_EQ(read->profile.muzzleVelocity, live.profile.muzzleVelocity);
        EXPECT_EQ(read->zoomSteps(), live.zoomSteps());
        EXPECT_EQ(weaponNumbersLine(*read), weaponNumbersLine(live));
    }
    // An index outside the sheet gives null on either side; the last valid one is size() - 1.
    EXPECT_EQ(sheet.weapon(-1), nullptr);
    EXPECT_EQ(sheet.weapon(static_cast<int>(sheet.size())), nullptr);
}

TEST(WeaponNumbersLine, ReadsAsTheStoreShowsAGun) {
    struct Case {
        const char* what;
        bool automatic;
        float damage, range, fireInterval;
        int magazine, pellets;
        float muzzleVelocity, scope;
        std::vector<float> steps;
        const char* line;
    };
    // The rate is 60 / fireInterval, so 0.09 s reads as 667 rpm, and it shows for automatics only.
    // A muzzle velocity of 0 or a scope of 0 leaves its part out, and more than one pellet turns
    // rounds into shells. Without zoom steps the scope's own view counts: tan(40) / tan(10) =
    // 4.76, shown as 5x.
    const Case cases[] = {
        {"an automatic rifle", true, 28, 250, 0.09f, 30, 1, 880, 0, {}, "Damage 28, range 250 m, 667 rpm, 30 rounds, 880 m/s"},
        {"a pistol, hitscan", false, 24, 120, 0.18f, 12, 1, 0, 0, {}, "Damage 24, range 120 m, semi-auto, 12 rounds"},
        {"a shotgun", false, 14, 40, 0.85f, 6, 8, 0, 0, {}, "Damage 14 x 8 pellets, range 40 m, semi-auto, 6 shells"},
        // At an 80 degree view: tan(40) / tan(7.5) = 6.4, / tan(4) = 12, / tan(2) = 24.
        {"a scope of three steps", false, 100, 800, 1.1f, 5, 1, 860, 15, {15, 8, 4},
         "Damage 100, range 800 m, semi-auto, 5 rounds, 860 m/s, scope 6x/12x/24x"},
        {"a scope of one step", false, 60, 600, 0.35f, 10, 1, 820, 20, {}, "Damage 60, range 600 m, semi-auto, 10 rounds, 820 m/s, scope 5x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bare Weapon with no prefab or level behind it: the line is made from these fields
        // alone.
        Weapon w;
        w.kind = WeaponKind::Gun;
        w.automatic = c.automatic;
        w.damage = c.damage;
        w.range = c.range;
        w.fireInterval = c.fireInterval;
        w.bulletsPerMagazine = c.magazine;
        w.pellets = c.pellets;
        w.profile.muzzleVelocity = c.muzzleVelocity;
        w.scopeFieldOfView = c.scope;
        w.profile.zoomSteps = c.steps;
        EXPECT_EQ(weaponNumbersLine(w), c.line);
    }
}

TEST(WeaponSheet, ABrokenPrefabIsReportedWithItsPlace) {
    // The process id keeps test runs that go on at the same time out of each other's directory.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("rl_sheet_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "kits");
    struct Case {
        const char* what;
        const char* text;
        const char* says;
    };
    // The raw strings with a line break put the faulty value on their second line, so
    // "player.json:2:" checks that the error points at the value itself and not at the start of
    // the file.
    const Case cases[] = {
        {"no weapon set", R"({"name": "Player", "components": []})", "no WeaponSet"},
        {"an order naming nothing", R"({"name": "W", "components": [{"type": "WeaponSet", "weaponOrder": ["Hands",
  "Ghost"]}], "children": [{"name": "Hands", "components": [{"type": "Weapon", "kind": "Melee"}]}]})",
         "player.json:2:"},
        {"the same, by name", R"({"name": "W", "components": [{"type": "WeaponSet", "weaponOrder": ["Ghost"]}]})", "weaponOrder names 'Ghost'"},
        {"a number of the wrong kind", R"({"name": "W", "components": [{"type": "WeaponSet", "weaponOrder": ["Hands"]}],
  "children": [{"name": "Hands", "components": [{"type": "Weapon", "damage": "lots"}]}]})", "player.json:2:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary: it closes at the end of this statement, so the text is on
        // disk before read() opens the file. Opening it again for the next case empties it first.
        std::ofstream(root / "kits/player.json") << c.text;
        try {
            WeaponSheet::read(root.string());
            // Reached only if read() took the broken prefab without throwing; without this line
            // such a case would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            // The search is for a part of the message, since the full text also depends on where
            // the temporary directory lies.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace rl::test
