/*
 * Turns console commands into key, mouse and finger input for the command's world. Each handler
 * checks its argument count, converts the words it was given and only then touches the input, so a
 * rejected command presses nothing. Mouse commands go through a MouseRouter, which picks between
 * game and UI, while keys go straight to the input. The handlers can be reached by name once
 * registerInputCommands has put them in the shared table.
 */
#include "platform/input/InputCommands.h"

#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/engine/World.h"
#include "platform/input/MouseRouter.h"
#include "platform/ui/TouchOnly.h"
#include "platform/ui/UiSystem.h"

namespace rl {

namespace {

constexpr glm::vec2 kCanvas{1920.0f, 1080.0f};
// The finger a tap uses; the window layer numbers real fingers from 1 too.
constexpr int kTapFinger = 1;

std::string word(bool b) { return b ? "true" : "false"; }

// A new router for each command is enough because it holds just references and the capture flag of
// the last sync(), and no command here calls sync().
MouseRouter router(CommandContext& ctx) { return MouseRouter(ctx.world().input(), UiSystem::forWorld(ctx.world())); }

const std::string& keyName(const Token& token) {
    if (token.text.empty()) throw CommandError("the key needs a name");
    return token.text;
}

Reply keyDown(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    ctx.world().input().pressKey(keyName(args[0]));
    return Reply::output();
}

Reply keyUp(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    ctx.world().input().releaseKey(keyName(args[0]));
    return Reply::output();
}

Reply mouseButton(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 2, 2);
    // Stays -1 when the word is neither side. Right is 2, not 1, because index 1 is the middle
    // button, which this command does not offer.
    int index = -1;
    if (args[0].is("left")) index = 0;
    if (args[0].is("right")) index = 2;
    if (index < 0) throw CommandError("expected left or right, got '" + args[0].text + "'");
    if (!args[1].is("down") && !args[1].is("up")) throw CommandError("expected down or up, got '" + args[1].text + "'");
    router(ctx).button(index, args[1].is("down"));
    return Reply::output();
}

Reply mouseWheel(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    // The step count is read as a whole number and then widened to the float the router takes, so
    // -2 arrives as -2.0.
    router(ctx).wheel(static_cast<float>(CommandContext::integerArg(args[0], "the wheel steps")));
    return Reply::output();
}

Reply mouseMove(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 2, 2);
    const glm::vec2 delta(CommandContext::numberArg(args[0], "DX"), CommandContext::numberArg(args[1], "DY"));
    router(ctx).move(delta);
    return Reply::output();
}

Reply touchTap(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 2, 2);
    const glm::vec2 at(CommandContext::numberArg(args[0], "X"), CommandContext::numberArg(args[1], "Y"));
    // The far edges count as inside: 1920 and 1080 themselves are accepted.
    if (at.x < 0 || at.y < 0 || at.x > kCanvas.x || at.y > kCanvas.y) {
        throw CommandError("the tap must be inside the 1920 x 1080 canvas");
    }
    UiSystem& ui = UiSystem::forWorld(ctx.world());
    // Canvas units become a fraction of the canvas and then screen pixels, each axis on its own:
    // on a 1280 x 720 screen a tap at 960 540 lands at 640 360.
    const glm::vec2 screen = at / kCanvas * glm::vec2(ui.screenSize());
    ctx.world().input().fingerDown();
    ui.pointerDown(kTapFinger, screen);
    // The frame must run between press and release, or both would fall in the same frame and
    // nothing in the game would run while the finger is down. The release repeats the same finger
    // number and position.
    ctx.advanceFrames(1);
    ui.pointerUp(kTapFinger, screen);
    return Reply::output();
}

Reply grabbed(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return Reply::output(word(ctx.world().input().mouseCaptured()));
}

Reply touchShown(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return Reply::output(word(ui::TouchOnly::anyShown(ctx.world())));
}

} // namespace

void registerInputCommands() {
    // The second string is the usage text. It is kept in step with the handler's requireArgs by
    // hand, so change both together when a command gains or loses an argument.
    CommandTable& table = CommandTable::shared();
    table.add("key.down", "key.down NAME", keyDown);
    table.add("key.up", "key.up NAME", keyUp);
    table.add("mouse.button", "mouse.button left|right down|up", mouseButton);
    table.add("mouse.wheel", "mouse.wheel N", mouseWheel);
    table.add("mouse.move", "mouse.move DX DY", mouseMove);
    table.add("touch.tap", "touch.tap X Y", touchTap);
    table.add("input.grabbed", "input.grabbed", grabbed);
    table.add("touch.shown", "touch.shown", touchShown);
}

} // namespace rl
