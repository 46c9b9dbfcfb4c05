// Stand-ins for the commands of modules that come later. Each answers with an
// error naming who will serve it, until that module registers the real one.
#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandTable.h"

namespace rl {

namespace {

// The owner is worded to fit into the middle of the error sentence built below, so it carries its
// article and no full stop.
struct Pending {
    const char* name;
    const char* usage;
    const char* owner;
};

constexpr Pending kPending[] = {
    {"text", "text PATH", "the UI toolkit"},
    {"click", "click PATH", "the UI toolkit"},
    {"slide", "slide PATH VALUE", "the UI toolkit"},
    {"type", "type PATH TEXT", "the UI toolkit"},
    {"aim", "aim PATH|enemy", "the shooter kit"},
    {"fire", "fire [FRAMES]", "the shooter kit"},
    {"enemies", "enemies", "the shooter kit"},
    {"bot.clear", "bot.clear [within SECONDS]", "the shooter kit"},
    {"audio.volume", "audio.volume music|sounds|ui", "the sound kit"},
    {"audio.playing", "audio.playing music|sounds|ui", "the sound kit"},
    {"ads.first.set", "ads.first.set fill FORMAT on|off | latency FRAMES", "the first ad network's SDK"},
    {"ads.first.showing", "ads.first.showing", "the first ad network's SDK"},
    {"ads.first.visible", "ads.first.visible FORMAT", "the first ad network's SDK"},
    {"ads.first.shown", "ads.first.shown FORMAT", "the first ad network's SDK"},
    {"ads.first.earn", "ads.first.earn", "the first ad network's SDK"},
    {"ads.first.close", "ads.first.close", "the first ad network's SDK"},
    {"ads.second.set", "ads.second.set init ok|fail | fill PLACEMENT on|off | showfail on|off", "the second ad network's SDK"},
    {"ads.second.showing", "ads.second.showing", "the second ad network's SDK"},
    {"ads.second.shown", "ads.second.shown PLACEMENT", "the second ad network's SDK"},
    {"ads.second.finish", "ads.second.finish completed|skipped|unknown", "the second ad network's SDK"},
    {"app.background", "app.background", "the app"},
    {"app.foreground", "app.foreground", "the app"},
    {"clock.shift", "clock.shift HOURS", "the app"},
};

} // namespace

// Builds each message once, at registration. For `fire` it reads: `fire` is not available yet: the
// shooter kit has not registered it.
void addPendingCommands(CommandTable& table) {
    for (const Pending& p : kPending) {
        const std::string message = "`" + std::string(p.name) + "` is not available yet: " + p.owner + " has not registered it";
        // The message is captured by value because the handler outlives this loop. The return type
        // is spelled out since the body only throws, and would otherwise be deduced as void.
        // Arguments are ignored, so a wrong count gets this same error, and a script that uses the
        // command counts a failure instead of passing over it.
        table.add(p.name, p.usage, [message](CommandContext&, const Tokens&) -> Reply { throw CommandError(message); });
    }
}

} // namespace rl
