/*
 * Console commands that steer and inspect the ad system, the reported app state and the clock. A
 * handler checks its argument count, turns words into typed values through the small parsers at
 * the top, then acts on the running AdSystem. A wrong word or a wrong moment is thrown as a
 * CommandError. Commands that change something reply with empty output, questions with a single
 * word or number.
 */
#include "platform/adsdk/AdCommands.h"

#include <string>

#include "platform/adsdk/AdSystem.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"

namespace rl {

namespace {

// Looked up on each call, so the commands can be registered before an ad system exists, and one
// that runs without it reports an error instead of using a null pointer.
AdSystem& ads() {
    AdSystem* system = AdSystem::find();
    if (!system) throw CommandError("no ad system is running");
    return *system;
}

bool onOff(const Token& token) {
    if (token.text == "on" || token.text == "true") return true;
    if (token.text == "off" || token.text == "false") return false;
    throw CommandError("expected on or off, got '" + token.text + "'");
}

// The error lists the accepted words as fixed text, so it has to be kept in step with
// formatFromWord.
AdFormat formatArg(const Token& token) {
    if (auto format = formatFromWord(token.text)) return *format;
    throw CommandError("no ad format '" + token.text + "' (banner, mrec, interstitial, rewarded, appopen)");
}

// Narrower than formatArg: banner, mrec and appopen are refused here.
PlacementKind placementArg(const Token& token) {
    if (token.text == "interstitial") return PlacementKind::Interstitial;
    if (token.text == "rewarded") return PlacementKind::Rewarded;
    throw CommandError("no placement '" + token.text + "' (interstitial, rewarded)");
}

int framesArg(const Token& token) {
    const long long frames = CommandContext::integerArg(token, "FRAMES");
    // Checked on the wide value before the cast, so 5000000000 is refused rather than cut down to
    // some other int. Zero is allowed.
    if (frames < 0 || frames > 1'000'000) throw CommandError("FRAMES must be between 0 and 1000000");
    return static_cast<int>(frames);
}

std::string showingWord(AdNetwork network) {
    const auto format = ads().presenter().showing(network);
    return format ? std::string(formatWord(*format)) : "none";
}

std::string boolWord(bool b) { return b ? "true" : "false"; }

// ---------------------------------------------------------------- first network

Reply firstSet(CommandContext& ctx, const Tokens& args) {
    // The forms differ in length, so 2 or 3 arguments pass here and each branch tests its exact
    // count: "latency 5 6" gets through this line and ends in the usage error.
    ctx.requireArgs(args, 2, 3);
    AdUnitSettings& settings = ads().first().settings();
    if (args[0].text == "fill" && args.size() == 3) {
        // Both words are converted before setFill runs, so a bad one leaves the settings
        // unchanged.
        settings.setFill(formatArg(args[1]), onOff(args[2]));
    } else if (args[0].text == "latency" && args.size() == 2) {
        settings.latencyFrames = framesArg(args[1]);
    } else {
        throw CommandError("usage: " + ctx.command()->usage);
    }
    return Reply::output();
}

Reply firstVisible(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    const AdFormat format = formatArg(args[0]);
    // A full-screen format is an error rather than "false", which would read as if no such ad were
    // up.
    if (isFullScreen(format)) throw CommandError("visible is for banner and mrec; ask ads.first.showing for " + args[0].text);
    return Reply::output(boolWord(ads().presenter().overlayVisible(AdNetwork::First, format)));
}

Reply firstEarn(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    AdPresenter& presenter = ads().presenter();
    // An empty optional also differs from Rewarded, so this one test refuses both an empty screen
    // and an ad of another format.
    if (presenter.showing(AdNetwork::First) != AdFormat::Rewarded) {
        throw CommandError("no rewarded ad of the first network is on screen (showing: " + showingWord(AdNetwork::First) + ")");
    }
    // A false result means the reward was paid before, so a repeated command is reported instead
    // of passing unnoticed. Closing the ad is left to ads.first.close.
    if (!presenter.earn()) throw CommandError("the rewarded ad on screen has paid its reward already");
    return Reply::output();
}

Reply firstClose(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    AdPresenter& presenter = ads().presenter();
    // dismiss() takes no network, so this check is what ties the command to the first one.
    if (!presenter.showing(AdNetwork::First)) throw CommandError("no ad of the first network is on screen");
    presenter.dismiss();
    return Reply::output();
}

// ---------------------------------------------------------------- second network

Reply secondSet(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 2, 3);
    PlacementSettings& settings = ads().second().settings();
    const std::string& what = args[0].text;
    if (what == "init" && args.size() == 2) {
        // Tested before the assignment: otherwise any misspelled word would count as "fail".
        if (args[1].text != "ok" && args[1].text != "fail") throw CommandError("expected ok or fail, got '" + args[1].text + "'");
        settings.initSucceeds = args[1].text == "ok";
    } else if (what == "fill" && args.size() == 3) {
        settings.setFill(placementArg(args[1]), onOff(args[2]));
    } else if (what == "showfail" && args.size() == 2) {
        settings.showFails = onOff(args[1]);
    } else if (what == "latency" && args.size() == 2) {
        settings.latencyFrames = framesArg(args[1]);
    } else {
        throw CommandError("usage: " + ctx.command()->usage);
    }
    return Reply::output();
}

Reply secondShown(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    // The presenter counts by format, so the placement is translated to the format of the same
    // name.
    const AdFormat format = placementArg(args[0]) == PlacementKind::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
    return Reply::output(std::to_string(ads().presenter().shownCount(AdNetwork::Second, format)));
}

Reply secondFinish(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    // Left without a value on purpose of the chain below: each branch either sets it or throws, so
    // finish() gets a set value. The word is judged before the screen, so a misspelling is
    // reported even when nothing is showing.
    AdEnding ending;
    if (args[0].text == "completed") {
        ending = AdEnding::WatchedToEnd;
    } else if (args[0].text == "skipped") {
        ending = AdEnding::ClosedEarly;
    } else if (args[0].text == "unknown") {
        ending = AdEnding::Undetermined;
    } else {
        throw CommandError("expected completed, skipped or unknown, got '" + args[0].text + "'");
    }
    AdPresenter& presenter = ads().presenter();
    // As with dismiss(), finish() is not told a network, so the check has to come first.
    if (!presenter.showing(AdNetwork::Second)) throw CommandError("no placement of the second network is on screen");
    presenter.finish(ending);
    return Reply::output();
}

// ---------------------------------------------------------------- the app around the ads

Reply appState(CommandContext& ctx, const Tokens& args, ApplicationState state) {
    ctx.requireArgs(args, 0, 0);
    // The state is reported through the first network's notifier alone; nothing here passes it to
    // the second.
    ads().first().appStateNotifier().report(state);
    return Reply::output();
}

Reply clockShift(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    const double hours = CommandContext::numberArg(args[0], "HOURS");
    // Zero is accepted, and so are fractions: 1.5 moves the clock forward by 90 minutes.
    if (hours < 0.0) throw CommandError("the clock only moves forward");
    ads().clock().shiftForward(LocalClock::Hours(hours));
    return Reply::output();
}

} // namespace

// Enters each command in the shared table with its name, usage text and handler. The two set
// commands print that usage text when no form fits, so a new branch in them needs its words added
// here as well.
void registerAdCommands() {
    CommandTable& table = CommandTable::shared();
    table.add("ads.first.set", "ads.first.set fill FORMAT on|off | latency FRAMES", firstSet);
    table.add("ads.first.showing", "ads.first.showing", [](CommandContext& ctx, const Tokens& args) {
        ctx.requireArgs(args, 0, 0);
        return Reply::output(showingWord(AdNetwork::First));
    });
    table.add("ads.first.visible", "ads.first.visible FORMAT", firstVisible);
    table.add("ads.first.shown", "ads.first.shown FORMAT", [](CommandContext& ctx, const Tokens& args) {
        ctx.requireArgs(args, 1, 1);
        // Takes any format word, overlays included, while ads.second.shown takes just the two
        // placements.
        return Reply::output(std::to_string(ads().presenter().shownCount(AdNetwork::First, formatArg(args[0]))));
    });
    table.add("ads.first.earn", "ads.first.earn", firstEarn);
    table.add("ads.first.close", "ads.first.close", firstClose);

    table.add("ads.second.set",
              "ads.second.set init ok|fail | fill PLACEMENT on|off | showfail on|off | latency FRAMES", secondSet);
    table.add("ads.second.showing", "ads.second.showing", [](CommandContext& ctx, const Tokens& args) {
        ctx.requireArgs(args, 0, 0);
        return Reply::output(showingWord(AdNetwork::Second));
    });
    table.add("ads.second.shown", "ads.second.shown PLACEMENT", secondShown);
    table.add("ads.second.finish", "ads.second.finish completed|skipped|unknown", secondFinish);

    // A handler receives only the context and the tokens, so each of these two lambdas fixes the
    // state it hands to appState.
    table.add("app.background", "app.background", [](CommandContext& ctx, const Tokens& args) {
        return appState(ctx, args, ApplicationState::Background);
    });
    table.add("app.foreground", "app.foreground", [](CommandContext& ctx, const Tokens& args) {
        return appState(ctx, args, ApplicationState::Foreground);
    });
    table.add("clock.shift", "clock.shift HOURS", clockShift);
}

} // namespace rl
