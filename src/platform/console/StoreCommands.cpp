// Commands on the settings store: pref.int, pref.float, pref.string, pref.has,
// pref.clear, and pref.limit / pref.saving for a disk that fills up.
#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/reflect/BasicTypes.h"
#include "platform/store/SettingsStore.h"

namespace rl {

namespace {

// Reads with the default 0 (a key stored with another type reads as it), or writes.
Reply prefInt(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 2);
    SettingsStore& store = ctx.store();
    if (args.size() == 1) return Reply::output(std::to_string(store.getInt(args[0].text, 0)));
    const long long n = CommandContext::integerArg(args[1], "the value");
    if (n < INT32_MIN || n > INT32_MAX) throw CommandError("the value does not fit a 32-bit integer");
    store.setInt(args[0].text, static_cast<int>(n));
    return Reply::output();
}

Reply prefFloat(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 2);
    SettingsStore& store = ctx.store();
    if (args.size() == 1) return Reply::output(printFloat(store.getFloat(args[0].text, 0.0f)));
    float v = 0;
    if (!parseFloatText(args[1].text, v)) throw CommandError("the value must be a number, got '" + args[1].text + "'");
    store.setFloat(args[0].text, v);
    return Reply::output();
}

Reply prefString(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 2);
    SettingsStore& store = ctx.store();
    if (args.size() == 1) return Reply::output(store.getString(args[0].text, ""));
    store.setString(args[0].text, args[1].text);
    return Reply::output();
}

Reply prefHas(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    return Reply::output(ctx.store().hasKey(args[0].text) ? "true" : "false");
}

Reply prefClear(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    ctx.store().deleteAll();
    return Reply::output();
}

// A simulated full disk: the store file may grow to about BYTES (0: no limit).
Reply prefLimit(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    const long long bytes = CommandContext::integerArg(args[0], "the size");
    if (bytes < 0) throw CommandError("the size cannot be negative");
    ctx.store().limitFileSize(static_cast<std::size_t>(bytes));
    return Reply::output();
}

// `ok`, or `failing: REASON` while commits fail (the player sees a notice then).
Reply prefSaving(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    const SettingsStore& store = ctx.store();
    return Reply::output(store.commitFailing() ? "failing: " + store.failureReason() : "ok");
}

} // namespace

void addStoreCommands(CommandTable& table) {
    table.add("pref.int", "pref.int KEY [VALUE]", prefInt);
    table.add("pref.float", "pref.float KEY [VALUE]", prefFloat);
    table.add("pref.string", "pref.string KEY [VALUE]", prefString);
    table.add("pref.has", "pref.has KEY", prefHas);
    table.add("pref.clear", "pref.clear", prefClear);
    table.add("pref.limit", "pref.limit BYTES", prefLimit);
    table.add("pref.saving", "pref.saving", prefSaving);
}

} // namespace rl
