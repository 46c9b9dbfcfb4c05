// Commands that pass frames or change how the world runs.
#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/reflect/BasicTypes.h"

namespace rl {

namespace {

// A load that never switches in (its builder stuck) must not hang a script.
constexpr long long kMaxLoadFrames = 100000;

// Without an argument one frame passes. `step 0` is accepted and asks for zero frames; only a
// negative count is refused.
Reply step(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 1);
    const long long frames = args.empty() ? 1 : CommandContext::integerArg(args[0], "the frame count");
    if (frames < 0) throw CommandError("the frame count cannot be negative");
    ctx.advanceFrames(frames);
    return Reply::output();
}

Reply run(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    const double seconds = CommandContext::numberArg(args[0], "the time");
    if (seconds < 0) throw CommandError("the time cannot be negative");
    // The time becomes a frame count first, so `run` and `step` move the game through the same
    // advanceFrames call.
    ctx.advanceFrames(ctx.framesFor(seconds));
    return Reply::output();
}

Reply seed(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    const long long n = CommandContext::integerArg(args[0], "the seed");
    // The range is checked before the cast to 32 bits, which would otherwise wrap silently:
    // 4294967296 would seed 0, and -1 would seed 4294967295.
    if (n < 0 || n > 0xFFFFFFFFll) throw CommandError("the seed must be within 0..4294967295");
    Random::global().seed(static_cast<std::uint32_t>(n));
    return Reply::output();
}

Reply load(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    World& world = ctx.world();
    const std::string& name = args[0].text;
    // An unknown name is refused before loadSceneAsync is called, so a typing mistake costs no
    // frames.
    if (!world.hasScene(name)) throw CommandError("no scene named '" + name + "'");
    auto op = world.loadSceneAsync(name);
    // isDone is tested before each frame, so a load that is done at once passes none. The counter
    // holds the frames already advanced, so the limit error comes after 100000 of them.
    for (long long frames = 0; !op->isDone; ++frames) {
        // Checked ahead of every advance, because a replaced load could otherwise keep the script
        // stepping until the frame limit.
        if (op->failed) throw CommandError("the load of '" + name + "' was replaced by another scene load");
        if (frames >= kMaxLoadFrames) throw CommandError("'" + name + "' did not become active within " + std::to_string(kMaxLoadFrames) + " frames");
        ctx.advanceFrames(1);
    }
    return Reply::output();
}

Reply scene(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return Reply::output(ctx.world().activeSceneName());
}

// Reads the scale without an argument and sets it with one. Zero is accepted; a negative scale is
// refused before the world is touched.
Reply timescale(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 1);
    if (args.empty()) return Reply::output(printFloat(ctx.world().timeScale()));
    const double scale = CommandContext::numberArg(args[0], "the time scale");
    if (scale < 0) throw CommandError("the time scale cannot be negative");
    ctx.world().setTimeScale(static_cast<float>(scale));
    return Reply::output();
}

// Down for exactly one frame, released after it (the release shows next frame).
Reply key(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    const std::string& name = args[0].text;
    if (name.empty()) throw CommandError("the key needs a name");
    ctx.world().input().pressKey(name);
    ctx.advanceFrames(1);
    ctx.world().input().releaseKey(name);
    return Reply::output();
}

} // namespace

// The usage text and the requireArgs bounds in each handler state the same counts separately, so
// change them together: `step [N]` goes with 0 to 1.
void addFrameCommands(CommandTable& table) {
    table.add("step", "step [N]", step);
    table.add("run", "run SECONDS", run);
    table.add("seed", "seed N", seed);
    table.add("load", "load NAME", load);
    table.add("scene", "scene", scene);
    table.add("timescale", "timescale [VALUE]", timescale);
    table.add("key", "key NAME", key);
}

} // namespace rl
