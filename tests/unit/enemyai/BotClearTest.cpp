// A small level cleared by `bot.clear` from a console script: three soldiers,
// one behind the range's cover wall, who shoot back.
#include <sstream>

#include "EnemyFixture.h"

namespace rl::test {
namespace {

using BotClear = EnemyTest;

TEST_F(BotClear, ClearsThreeSoldiersThroughTheConsole) {
    weapon(slot::ServiceRifle).haveWeapon = true;
    weapon(slot::ServiceRifle).ammo = 120;
    weapon(slot::ServicePistol).haveWeapon = true;
    weapon(slot::ServicePistol).ammo = 30;
    set().SelectWeapon(slot::ServiceRifle);
    spawn("Soldier", {0, 0, 26}, 180.0f);    // behind the cover wall
    spawn("Soldier", {-22, 0, 20}, 120.0f);
    spawn("Soldier", {18, 0, 34}, 200.0f);
    frames(1);

    std::ostringstream printed;
    console.setOutput(printed);
    const ScriptResult r = console.runScriptText(
        "expect enemies == 3\n"
        "bot.clear within 120\n"
        "expect enemies == 0\n"
        "expect get @ShooterPlayer.hitPoints != 0\n",
        "clear.txt");
    EXPECT_EQ(r.failed, 0) << printed.str();
    EXPECT_EQ(r.passed, 3);
    ASSERT_EQ(level().deaths.size(), 3u) << "one report per enemy";
    for (const DeathReport& d : level().deaths) {
        EXPECT_EQ(d.killBy, std::optional<std::string>("Player"));
        EXPECT_GT(d.distance, 0.5f);
    }
    EXPECT_FALSE(player().isDead());
}

} // namespace
} // namespace rl::test
