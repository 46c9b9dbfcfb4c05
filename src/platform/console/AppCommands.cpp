// Commands on the application around the game: the debug log, app services, screenshots.
#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/console/ConsoleHost.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/stats/ProcessMemory.h"

namespace rl {

namespace {

// The text must be a single token, so a phrase with blanks has to be quoted or the argument count
// is refused.
Reply logCount(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    return Reply::output(std::to_string(DebugLog::instance().countContaining(args[0].text)));
}

Reply logLast(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return Reply::output(DebugLog::instance().last());
}

Reply appUrl(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return Reply::output(AppServices::instance().lastUrl());
}

// Only reports whether a quit was requested and does not request one; the words true and false can
// be compared by expect.
Reply appQuit(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return Reply::output(AppServices::instance().quitRequested() ? "true" : "false");
}

Reply screenshot(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    // A quoted empty string still counts as one argument, so the count check above does not catch
    // it.
    if (args[0].text.empty()) throw CommandError("the screenshot needs a file name");
    std::string error;
    // The host puts its reason in error, and the exception turns it into a failed script line.
    if (!ctx.host().screenshot(args[0].text, error)) throw CommandError("no screenshot written: " + error);
    return Reply::output();
}

// Whole megabytes: a script compares them with calc and expect.
Reply appRss(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    // Adding a half before the cast cuts off the fraction rounds to the nearest megabyte: 181.6
    // becomes 182.
    return Reply::output(std::to_string(static_cast<long long>(residentMegabytes() + 0.5)));
}

} // namespace

// The second string is the usage text that requireArgs quotes when the argument count is wrong.
void addAppCommands(CommandTable& table) {
    table.add("log.count", "log.count TEXT", logCount);
    table.add("log.last", "log.last", logLast);
    table.add("app.url", "app.url", appUrl);
    table.add("app.quit", "app.quit", appQuit);
    table.add("app.rss", "app.rss", appRss);
    table.add("screenshot", "screenshot FILE", screenshot);
}

} // namespace rl
