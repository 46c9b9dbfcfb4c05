/*
 * Puts the UI automation functions on the console. A handler checks its argument count, resolves
 * the path to an object, calls the matching function and turns a non-empty error text into a
 * CommandError. registerUiCommands() has to run before the shared table knows these commands.
 */
#include "platform/ui/UiCommands.h"

#include <cstdio>
#include <string>

#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/engine/World.h"
#include "platform/ui/UiAutomation.h"

namespace rl {

namespace {

// Shared ending for actions that have nothing to print; text and rect throw for themselves because
// their success carries output.
Reply done(const std::string& error) {
    if (!error.empty()) throw CommandError(error);
    return Reply::output();
}

Reply text(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    std::string out;
    const std::string error = uiText(ctx.object(args[0]), out);
    if (!error.empty()) throw CommandError(error);
    return Reply::output(out);
}

Reply rect(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    Rect r;
    const std::string error = uiScreenRect(ctx.object(args[0]), r);
    if (!error.empty()) throw CommandError(error);
    char out[96];
    // Prints x, y, width and height rounded to whole pixels: 10.4, 20.6, 100, 50 becomes 10 21 100
    // 50.
    std::snprintf(out, sizeof out, "%.0f %.0f %.0f %.0f", r.x, r.y, r.width, r.height);
    return Reply::output(out);
}

Reply click(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    return done(uiClick(ctx.object(args[0])));
}

Reply select(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    // Tested before the path lookup, which would otherwise take the word for an object's path.
    if (args[0].is("null")) {
        ctx.world().setSelectedObject(nullptr);
        return Reply::output();
    }
    return done(uiSelect(ctx.object(args[0])));
}

Reply slide(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 2, 2);
    const double value = CommandContext::numberArg(args[1], "a slider value");
    return done(uiSlide(ctx.object(args[0]), static_cast<float>(value)));
}

Reply type(CommandContext& ctx, const Tokens& args) {
    // Exactly two tokens are accepted, so text with spaces must arrive as a single token.
    ctx.requireArgs(args, 2, 2);
    return done(uiType(ctx.object(args[0]), args[1].text));
}

} // namespace

void registerUiCommands() {
    CommandTable& table = CommandTable::shared();
    table.add("text", "text PATH", text);
    table.add("click", "click PATH", click);
    table.add("ui.rect", "ui.rect PATH", rect);
    table.add("select", "select PATH", select);
    table.add("slide", "slide PATH VALUE", slide);
    table.add("type", "type PATH TEXT", type);
}

} // namespace rl
