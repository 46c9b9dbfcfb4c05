/*
 * Gives command handlers their checked access to arguments, game objects and frames. The helpers
 * turn bad input into a CommandError, which the console reports as the failure of that line, so
 * handlers can use the returned values without testing them again. Looking up an object, field or
 * operation goes through one shared step, and frame counts come from the host's fixed step.
 */
#include "platform/console/CommandContext.h"

#include <cmath>

#include "platform/console/CommandTable.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleHost.h"
#include "platform/console/ValueMatch.h"
#include "platform/reflect/BasicTypes.h"

namespace rl {

World& CommandContext::world() const { return host_.world(); }
SettingsStore& CommandContext::store() const { return host_.store(); }

void CommandContext::requireArgs(const Tokens& args, std::size_t min, std::size_t max) const {
    if (args.size() >= min && args.size() <= max) return;
    // Falls back to the bare command name when there is no command entry or its usage text is
    // empty.
    const std::string usage = command_ && !command_->usage.empty() ? command_->usage : name_;
    const std::string given = std::to_string(args.size()) + (args.size() == 1 ? " argument" : " arguments");
    throw CommandError("usage: " + usage + " (given " + given + ")");
}

long long CommandContext::integerArg(const Token& token, const char* what) {
    long long n = 0;
    if (!parseIntText(token.text, n)) throw CommandError(std::string(what) + " must be an integer, got '" + token.text + "'");
    return n;
}

double CommandContext::numberArg(const Token& token, const char* what) {
    double n = 0;
    if (!parseNumber(token.text, n)) throw CommandError(std::string(what) + " must be a number, got '" + token.text + "'");
    // Refusing infinities and NaN here keeps them out of later arithmetic and time limits.
    if (!std::isfinite(n)) throw CommandError(std::string(what) + " must be a finite number, got '" + token.text + "'");
    return n;
}

bool CommandContext::boolArg(const Token& token) {
    if (token.text == "true") return true;
    if (token.text == "false") return false;
    throw CommandError("expected true or false, got '" + token.text + "'");
}

GameObject* CommandContext::findObject(const Token& path) const { return targets_.findObject(path.text); }

// The wanted kind is passed to the lookup, so object, field and operation differ only in that
// argument and share one error message.
Place CommandContext::require(const Token& target, Want want) const {
    const Lookup lookup = targets_.locate(target.text, want);
    if (!lookup.found()) throw CommandError("nothing at '" + target.text + "': " + lookup.missing);
    return lookup.place;
}

GameObject& CommandContext::object(const Token& path) const { return *require(path, Want::Object).object; }
Place CommandContext::field(const Token& target) const { return require(target, Want::Field); }
Place CommandContext::operation(const Token& target) const { return require(target, Want::Operation); }

// A count of zero or less advances nothing.
void CommandContext::advanceFrames(long long count) {
    for (long long i = 0; i < count; ++i) host_.advanceFrame();
}

long long CommandContext::framesFor(double seconds) const {
    const double step = host_.frameSeconds();
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0.0)) throw CommandError("the game has no frame step to count time with");
    if (seconds <= 0.0) return 0;
    // The slack keeps 1 s at 1/60 s (a float step) at 60 frames, not 61.
    const double frames = std::ceil(seconds / step - 1e-4);
    // The cap is tested while the count is still a double, because casting an out-of-range value
    // to an integer is undefined. For example, 0.11 s at 60 frames per second is 6.6 steps and
    // rounds up to 7.
    if (!(frames <= kMaxFrames)) throw CommandError("that is more than " + std::to_string(kMaxFrames) + " frames");
    return static_cast<long long>(frames);
}

// Goes through the console's execute, so errors in the inner command come back as a reply and the
// outer command's name is restored.
Reply CommandContext::run(const Tokens& command) { return console_.execute(command); }

} // namespace rl
