/*
 * Lets a computer player finish the current mission from the console and reports how it ended.
 * botPlay reads the arguments, builds the chosen bot and hands its think and afterFrame steps to
 * play, which advances the game one frame at a time until an outcome screen shows or the frame
 * limit is reached. The result is printed and also kept in lastPlay, from which botLast repeats
 * it.
 */
#include "levelplay/botplay/BotPlayCommands.h"

#include <functional>
#include <string>

#include "levelplay/GameController.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/console/ConsoleHost.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/ClearBot.h"
#include "platform/kits/shooter/playermodels/NoviceBot.h"
#include "progress/MissionInformation.h"

namespace ridgeline {

namespace {

constexpr double kDefaultPlaySeconds = 600.0;

// Holds the result of the last finished run for the life of the process; it is empty until a run
// finishes.
std::string& lastPlay() {
    static std::string last;
    return last;
}

// Tests the whole hierarchy, so a screen under an inactive parent does not count as shown.
bool visible(const rl::Ref<rl::GameObject>& screen) {
    const rl::GameObject* s = screen.get();
    return s && s->activeInHierarchy();
}

// "won" / "lost" once the level shows an outcome screen, else empty.
std::string outcome(const rl::World& world) {
    const GameController* level = world.findComponent<GameController>();
    // Throwing here ends a run whose level goes away midway, since play asks for the outcome
    // before every frame.
    if (!level) throw rl::CommandError("there is no mission being played: no active GameController");
    if (visible(level->gameCompleteScreen)) return "won";
    if (visible(level->gameFailScreen)) return "lost";
    return {};
}

// Plays with `think` until the outcome screen opens or the time is up.
std::string play(rl::CommandContext& ctx, double seconds, const std::function<rl::ClearBot::Status(float)>& think,
                 const std::function<void()>& afterFrame) {
    // The time limit is turned into a number of frames up front, so it counts game frames and not
    // real time.
    const long long limit = ctx.framesFor(seconds);
    const float frameSeconds = ctx.host().frameSeconds();
    for (long long frame = 0; frame < limit; ++frame) {
        // Checked before the bot thinks, so a mission that is already decided returns its result
        // without playing a frame.
        if (std::string result = outcome(ctx.world()); !result.empty()) return result;
        // A dead player or an empty level: nothing to do but wait for the screen.
        if (think(frameSeconds) == rl::ClearBot::Status::NoPlayer) {
            throw rl::CommandError("there is no player: no active ShooterPlayer with its weapons and view");
        }
        ctx.advanceFrames(1);
        afterFrame();
    }
    // The last frame may have opened a screen after the loop's final check, so the outcome is read
    // once more before reporting a timeout.
    std::string result = outcome(ctx.world());
    return result.empty() ? "timeout" : result;
}

// What the mission's objective line tells the player to aim for.
bool asksForHeadShots(const rl::World& world) {
    const GameController* level = world.findComponent<GameController>();
    const Mission::MissionInformation* mission = level ? level->currentMission() : nullptr;
    return mission && mission->missionType == Mission::missionType::KillEnemyHeadShot;
}

rl::Reply botPlay(rl::CommandContext& ctx, const rl::Tokens& args) {
    const char* usage = "usage: bot.play novice|expert [within SECONDS]";
    if (args.size() != 1 && args.size() != 3) throw rl::CommandError(usage);
    double seconds = kDefaultPlaySeconds;
    if (args.size() == 3) {
        if (!args[1].is("within")) throw rl::CommandError(usage);
        seconds = rl::CommandContext::numberArg(args[2], "the time");
        if (seconds < 0) throw rl::CommandError("the time cannot be negative");
    }
    // Called only for the error it throws when no level is active; the returned text is ignored
    // because play checks it again.
    outcome(ctx.world()); // a mission must be under way
    std::string result;
    if (args[0].is("novice")) {
        // The seed is drawn from the game's global random stream, so starting a novice run also
        // advances that stream for its other users.
        rl::NoviceBot bot(ctx.world(), rl::Random::global().nextU32(), asksForHeadShots(ctx.world()));
        result = play(ctx, seconds, [&](float dt) { return bot.think(dt); }, [&] { bot.afterFrame(); });
        bot.releaseAll();
    } else if (args[0].is("expert")) {
        rl::ClearBot bot(ctx.world());
        result = play(ctx, seconds, [&](float dt) { return bot.think(dt); }, [&] { bot.afterFrame(); });
        bot.releaseAll();
    } else {
        throw rl::CommandError("no player model '" + args[0].text + "': " + usage);
    }
    // Reached only when play returns normally; after an error, bot.last still prints the earlier
    // result.
    lastPlay() = result;
    return rl::Reply::output(result);
}

rl::Reply botLast(rl::CommandContext& ctx, const rl::Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return rl::Reply::output(lastPlay());
}

} // namespace

void registerBotPlayCommands() {
    rl::CommandTable& table = rl::CommandTable::shared();
    table.add("bot.play", "bot.play novice|expert [within SECONDS]", botPlay);
    table.add("bot.last", "bot.last", botLast);
}

} // namespace ridgeline
