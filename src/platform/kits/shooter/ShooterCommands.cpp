/*
 * Lets the console play the shooter: commands look up the player in the world, turn his view, hold
 * his trigger or hand him to ClearBot. Aiming takes effect at once, without a frame passing,
 * whereas fire and bot.clear advance the world themselves before they reply. What cannot be done
 * is thrown as a CommandError whose text names the cause. The handlers become reachable once
 * registerShooterCommands has put them in the shared table.
 */
#include "platform/kits/shooter/ShooterCommands.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/console/ConsoleHost.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/ClearBot.h"
#include "platform/kits/shooter/ClearShot.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/view/ViewCommands.h"

namespace rl {

namespace {

constexpr double kDefaultClearSeconds = 300.0;

ShooterPlayer& requirePlayer(CommandContext& ctx) {
    ShooterPlayer* player = ctx.world().findComponent<ShooterPlayer>();
    if (!player) throw CommandError("there is no player: no active ShooterPlayer");
    return *player;
}

MouseLook& requireLook(const ShooterPlayer& player) {
    WeaponSet* set = player.weaponSet();
    MouseLook* look = set ? set->mouseLook() : nullptr;
    if (!look) throw CommandError("the player has no view to turn: no MouseLook on \"FPS Camera\"");
    return *look;
}

// The view, not just the point of aim: an aimed gun's drift is taken out as it is now.
void lookAt(MouseLook& look, const glm::vec3& point) {
    look.LookAt(point);
    // LookAt puts the point of aim on the target and leaves the offset standing, so the view would
    // miss by that much. With 2 degrees of drift to the right, the body turns 2 degrees back to
    // the left.
    look.Turn(-look.offsetYaw(), -look.offsetPitch());
}

Reply aim(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    ShooterPlayer& player = requirePlayer(ctx);
    MouseLook& look = requireLook(player);
    if (!args[0].is("enemy")) {
        lookAt(look, ctx.object(args[0]).position());
        return Reply::output();
    }
    // requireLook has already thrown if the player has no weapon set, so the pointer can be used
    // here without a test.
    const glm::vec3 eye = player.weaponSet()->aimOrigin();
    std::vector<KitEnemy*> enemies = livingEnemies(ctx.world());
    std::sort(enemies.begin(), enemies.end(), [&](const KitEnemy* a, const KitEnemy* b) {
        return glm::distance(eye, a->headPoint()) < glm::distance(eye, b->headPoint());
    });
    for (const KitEnemy* e : enemies) {
        // The list is sorted by distance from the eye to the head, so the first clear shot is the
        // nearest visible enemy; a closer one behind cover is passed over.
        if (clearShot(eye, *e, e->headPoint())) {
            lookAt(look, e->headPoint());
            return Reply::output();
        }
    }
    throw CommandError(enemies.empty() ? "there is no living enemy"
                                       : "no living enemy in sight (" + std::to_string(enemies.size()) + " hidden)");
}

Reply fire(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 1);
    const long long frames = args.empty() ? 1 : CommandContext::integerArg(args[0], "the frame count");
    if (frames < 0) throw CommandError("the frame count cannot be negative");
    requirePlayer(ctx);
    Input& input = ctx.world().input();
    // The key stays down across all the frames advanced below and is then let go, so the trigger
    // is not left held for later commands. A count of 0 presses and releases with no frame in
    // between.
    input.pressKey("mouse0");
    ctx.advanceFrames(frames);
    input.releaseKey("mouse0");
    return Reply::output();
}

Reply enemies(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return Reply::output(std::to_string(livingEnemies(ctx.world()).size()));
}

Reply botClear(CommandContext& ctx, const Tokens& args) {
    constexpr const char* usage = "usage: bot.clear [leave N] [within SECONDS]";
    double seconds = kDefaultClearSeconds;
    long long leave = 0;
    std::size_t i = 0;
    if (i < args.size() && args[i].is("leave")) {
        if (i + 1 >= args.size()) throw CommandError(usage);
        leave = CommandContext::integerArg(args[i + 1], "the enemies to leave");
        if (leave < 0) throw CommandError("the enemies to leave cannot be negative");
        i += 2;
    }
    // Exactly two words must remain here, so the order is fixed: "leave 2 within 60" is accepted,
    // "within 60 leave 2" gets the usage text.
    if (i < args.size()) {
        if (args.size() != i + 2 || !args[i].is("within")) throw CommandError(usage);
        seconds = CommandContext::numberArg(args[i + 1], "the time");
        if (seconds < 0) throw CommandError("the time cannot be negative");
    }
    const long long limit = ctx.framesFor(seconds);
    const float frameSeconds = ctx.host().frameSeconds();
    ClearBot bot(ctx.world());
    // Each pass thinks, checks for an end, and only then advances a frame. A limit of 2 therefore
    // allows two frames and gives up on the third pass, and a limit of 0 still lets the bot think
    // once, so an already cleared world succeeds.
    for (long long frame = 0;; ++frame) {
        ClearBot::Status status = bot.think(frameSeconds);
        // Rounds still in flight may yet bring the count down to what is left.
        if (status == ClearBot::Status::Playing && livingEnemies(ctx.world()).size() <= static_cast<std::size_t>(leave)) {
            // Only Playing is turned into Cleared, so a player reported dead fails the command
            // even if few enough enemies are left.
            status = ClearBot::Status::Cleared;
        }
        if (status == ClearBot::Status::Cleared) {
            bot.releaseAll();
            return Reply::output();
        }
        const std::size_t left = livingEnemies(ctx.world()).size();
        if (status != ClearBot::Status::Playing || frame >= limit) {
            // The bot lets go on both ways out, before the return above and before the throws
            // below, so its input does not carry over into what follows the command.
            bot.releaseAll();
            if (status == ClearBot::Status::NoPlayer) throw CommandError("there is no player: no active ShooterPlayer with its weapons and view");
            if (status == ClearBot::Status::PlayerDead) throw CommandError("the player died with " + std::to_string(left) + " enemies left");
            throw CommandError(std::to_string(left) + " enemies left after " + fmt::shortestDouble(seconds) + " s");
        }
        ctx.advanceFrames(1);
        bot.afterFrame();
    }
}

} // namespace

void registerShooterCommands() {
    CommandTable& table = CommandTable::shared();
    table.add("aim", "aim PATH|enemy", aim);
    table.add("fire", "fire [FRAMES]", fire);
    table.add("enemies", "enemies", enemies);
    table.add("bot.clear", "bot.clear [leave N] [within SECONDS]", botClear);
    registerViewCommands();
}

} // namespace rl
