// Expectations and arithmetic: expect, run-until, calc.
#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/console/ValueMatch.h"
#include "platform/engine/NumberFormat.h"

namespace rl {

namespace {

// The text "30" in runUntil repeats this value for the failure message, so change both together.
constexpr double kDefaultWithinSeconds = 30.0;

// QUERY... == VALUE, or QUERY... != VALUE.
struct Check {
    Tokens query;
    bool equal = true;
    std::string want;

    // With != the result is inverted: the check holds exactly when the values do not match.
    bool holds(const std::string& got) const { return valuesMatch(got, want) == equal; }
    std::string wanted() const {
        const std::string shownWant = want.empty() ? "\"\"" : want;
        return equal ? shownWant : "!= " + shownWant;
    }
};

// Splits at the first == or !=. The search starts at 1 so that the query has at least one token,
// and exactly one token must follow the operator. In "get a == 3" the operator is at 2 of 4
// tokens, so 2 + 2 equals the size and the value is 3.
Check parseCheck(const CommandContext& ctx, const Tokens& args) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (!args[i].is("==") && !args[i].is("!=")) continue;
        if (i + 2 != args.size()) {
            throw CommandError("expected one VALUE after " + args[i].text + " (quote a value with blanks: \"1 2 3\")");
        }
        return Check{Tokens(args.begin(), args.begin() + i), args[i].is("=="), args[i + 1].text};
    }
    throw CommandError("usage: " + ctx.commandName() + " QUERY... == VALUE (or != VALUE)");
}

// What a query printed, for a failure line ("" when nothing).
std::string shown(const std::string& got) { return got.empty() ? "\"\"" : got; }

// The query runs before its reply can be judged, so a nested expectation has already taken effect
// when it is refused.
Reply ask(CommandContext& ctx, const Check& check) {
    Reply r = ctx.run(check.query);
    if (r.isCheck()) throw CommandError(ctx.commandName() + " wraps a query, not another expectation");
    return r;
}

Reply expect(CommandContext& ctx, const Tokens& args) {
    const Check check = parseCheck(ctx, args);
    const Reply r = ask(ctx, check);
    // A failed query fails the expectation even with !=, where its error text would otherwise
    // count as a differing value.
    if (r.kind == Reply::Kind::Error) return Reply::error(r.text, check.wanted());
    return check.holds(r.text) ? Reply::met(r.text) : Reply::notMet(shown(r.text), check.wanted());
}

// Advances frame by frame; a query that errors (its object not there yet)
// counts as "not yet".
Reply runUntil(CommandContext& ctx, const Tokens& args) {
    Tokens rest = args;
    double seconds = kDefaultWithinSeconds;
    std::string secondsText = "30";
    // The size test keeps the unsigned subtraction from wrapping. The pair is cut off before
    // parsing because parseCheck accepts just one token after the operator.
    if (rest.size() >= 2 && rest[rest.size() - 2].is("within")) {
        seconds = CommandContext::numberArg(rest.back(), "the time limit");
        if (seconds < 0) throw CommandError("the time limit cannot be negative");
        secondsText = rest.back().text;
        rest.resize(rest.size() - 2);
    }
    const Check check = parseCheck(ctx, rest);
    const long long limit = ctx.framesFor(seconds);
    std::string last;
    // The query is asked before a frame is advanced, so a condition that already holds passes
    // without moving the game. A limit of N frames means up to N + 1 checks, and a limit of 0
    // means a single one.
    for (long long frame = 0;; ++frame) {
        const Reply r = ask(ctx, check);
        if (r.kind == Reply::Kind::Output && check.holds(r.text)) return Reply::met(r.text);
        // Keeps the latest value or error text, so a timeout can show how far the query got.
        last = r.kind == Reply::Kind::Output ? shown(r.text) : r.text;
        if (frame >= limit) return Reply::notMet(last, check.wanted() + " within " + secondsText + " s");
        ctx.advanceFrames(1);
    }
}

Reply calc(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 3, 3);
    const double a = CommandContext::numberArg(args[0], "the first operand");
    const double b = CommandContext::numberArg(args[2], "the second operand");
    const std::string& op = args[1].text;
    double r = 0;
    if (op == "+") {
        r = a + b;
    } else if (op == "-") {
        r = a - b;
    } else if (op == "*") {
        r = a * b;
    } else if (op == "/") {
        // This also catches a divisor of -0, which compares equal to 0.
        if (b == 0) throw CommandError("division by zero");
        r = a / b;
    } else {
        throw CommandError("the operator must be + - * or /, got '" + op + "'");
    }
    // Negative zero compares equal to zero, so 0 * -1 is replaced by plain 0 here.
    if (r == 0) r = 0; // no "-0"
    return Reply::output(fmt::shortestDouble(r));
}

} // namespace

void addCheckCommands(CommandTable& table) {
    table.add("expect", "expect QUERY... == VALUE", expect);
    table.add("run-until", "run-until QUERY... == VALUE [within SECONDS]", runUntil);
    table.add("calc", "calc A OP B", calc);
}

} // namespace rl
