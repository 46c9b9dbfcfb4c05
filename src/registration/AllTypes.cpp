/*
 * Runs the modules' registrations in sequence: engine types, console commands, the game's own
 * types and commands, then the demo types. As a last step it replaces the clock.shift command with
 * one that calls the earlier handler and also moves the daily calendar. A static flag lets the
 * sequence run once per process.
 */
#include "registration/AllTypes.h"

#include "ads/AdsTypes.h"
#include "audio/GameAudioTypes.h"
#include "demo/DemoComponents.h"
#include "inventory/InventoryTypes.h"
#include "levelplay/LevelPlayTypes.h"
#include "levelplay/botplay/BotPlayCommands.h"
#include "menu/MenuScreenTypes.h"
#include "menu/MenuTypes.h"
#include "platform/adsdk/AdCommands.h"
#include "platform/adsdk/AdSdkTypes.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioCommands.h"
#include "platform/audio/AudioTypes.h"
#include "platform/kits/dailyreward/DailyRewardTypes.h"
#include "platform/kits/enemyai/EnemyAiTypes.h"
#include "platform/input/InputCommands.h"
#include "platform/kits/shooter/ShooterCommands.h"
#include "platform/kits/shooter/ShooterTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/scene/SceneRenderTypes.h"
#include "platform/ui/UiCommands.h"
#include "platform/ui/UiTypes.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/kits/dailyreward/CalendarClock.h"
#include "progress/ProgressTypes.h"
#include "quests/QuestTypes.h"

#include <chrono>

namespace rl {

namespace {

// One local wall clock for the player: `clock.shift` moves the ad networks'
// clock (app-open expiry) and the daily calendar's alike.
void shareClockShift() {
    CommandTable& table = CommandTable::shared();
    const Command* ads = table.find("clock.shift");
    // With no such command to extend, nothing is added.
    if (!ads) return;
    // Handler and usage are copied out before the add below, which may replace the very entry that
    // ads points at.
    CommandHandler adsShift = ads->run;
    const std::string usage = ads->usage;
    // The lambda captures its own copy of the handler, so it does not depend on this function's
    // locals once the command runs.
    table.add("clock.shift", usage, [adsShift](CommandContext& ctx, const Tokens& args) {
        // The earlier handler runs first, and its reply is returned as it is; the calendar step
        // adds nothing to it.
        Reply reply = adsShift(ctx, args);
        const double hours = CommandContext::numberArg(args[0], "hours");
        // Zero or negative hours leave the calendar where it is.
        if (hours > 0.0) {
            // Counting hours in double keeps fractions: 1.5 hours becomes 5400 seconds before the
            // cast to the clock's own tick.
            CalendarClock::shared().shift(std::chrono::duration_cast<CalendarClock::Clock::duration>(
                std::chrono::duration<double, std::ratio<3600>>(hours)));
        }
        return reply;
    });
}

} // namespace

void registerAllTypes() {
    // Once only: the clock.shift wrapper below would otherwise wrap itself.
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from inside one of the registrations would return
    // at once.
    done = true;
    // Engine layers.
    registerAnimationTypes();
    registerAudioTypes();
    registerUiTypes();
    registerPhysicsTypes();
    registerAdSdkTypes();
    registerSceneRenderTypes();
    registerDailyRewardTypes();
    registerShooterTypes();
    registerEnemyAiTypes();
    // The console commands that the layers above serve.
    registerAudioCommands();
    registerUiCommands();
    registerAdCommands();
    registerShooterCommands();
    registerInputCommands();
    // The game.
    ridgeline::registerProgressTypes();
    ridgeline::registerGameAudioTypes();
    ridgeline::registerLevelPlayTypes();
    ridgeline::registerBotPlayCommands();
    ridgeline::registerMenuTypes();
    ridgeline::registerMenuScreenTypes();
    ridgeline::registerInventoryTypes();
    ridgeline::registerQuestTypes();
    ridgeline::registerAdsTypes();
    demo::registerDemoTypes();
    // Has to follow the command registrations: run earlier, the lookup would find no clock.shift
    // and the calendar would stay unlinked.
    shareClockShift();
}

} // namespace rl
