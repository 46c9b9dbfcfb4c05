// Commands on registered fields and operations: get, set, call.
#include <set>
#include <vector>

#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/reflect/BasicTypes.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

namespace {

// Sets both the argument limit of `call` and the size of its argv array, so the copy loop there
// cannot run past the end.
constexpr std::size_t kMaxOperationParams = 4;

Reply get(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    const Place p = ctx.field(args[0]);
    return Reply::output(p.valueType->print(p.value));
}

Reply set(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 2, 2);
    const Place p = ctx.field(args[0]);
    // Parses straight into the field's own storage. The parser reports failure as text, and an
    // empty string means the value was taken.
    const std::string error = p.valueType->parse(p.value, args[1].text, ctx.targets().objectResolver());
    if (!error.empty()) throw CommandError("cannot set '" + args[0].text + "': " + error);
    return Reply::output();
}

// Quotes make a number count as text: 5 is a bare integer, "5" is not. The parsed value itself is
// thrown away.
bool isBareInteger(const Token& t) {
    long long n;
    return !t.quoted && parseIntText(t.text, n);
}

// How well a token suits a parameter beyond parsing: a bare integer picks an
// integer overload, any other token a text one.
int fit(const Token& t, const ValueType& param) {
    // With overloads for an integer and a string, the token 5 scores 1 for the integer and 0 for
    // the string; hello or "5" scores 1 for the string.
    if (param.kind() == ValueKind::Int) return isBareInteger(t) ? 1 : 0;
    if (param.kind() == ValueKind::String) return isBareInteger(t) ? 0 : 1;
    return 0;
}

struct Overload {
    const Operation* op = nullptr;
    std::vector<ValueBox> args;
    // Starts below any real candidate, whose score begins at 0, so even an overload that gains no
    // points replaces the empty one.
    int score = -1;
};

// The overload of that arity whose parameters take the tokens and fit them
// best; the first registered wins a tie.
Overload chooseOverload(CommandContext& ctx, const Place& p, const Tokens& given) {
    Overload best;
    std::string parseError;
    std::set<std::size_t> arities;
    for (const Operation* op : p.type->findOperations(p.member)) {
        arities.insert(op->params.size());
        if (op->params.size() != given.size()) continue;
        // The op pointer doubles as the validity flag: a token that does not parse sets it to
        // null, which ends the argument loop and keeps the candidate out of the comparison below.
        Overload candidate{op, {}, 0};
        for (std::size_t i = 0; i < given.size() && candidate.op; ++i) {
            const ValueType& param = *op->params[i];
            candidate.args.emplace_back(param);
            const std::string error = param.parse(candidate.args.back().get(), given[i].text, ctx.targets().objectResolver());
            if (!error.empty()) {
                if (parseError.empty()) parseError = "argument " + std::to_string(i + 1) + ": " + error;
                candidate.op = nullptr;
            } else {
                candidate.score += fit(given[i], param);
            }
        }
        if (candidate.op && candidate.score > best.score) best = std::move(candidate);
    }
    // A parse error is reported ahead of a wrong count, since it means an overload of the right
    // arity existed. Otherwise the sorted set of arities is listed: overloads of 1 and 3
    // parameters given 2 tokens yield "takes 1 or 3 arguments (given 2)".
    if (best.op) return best;
    const std::string name = std::string(p.type->name()) + "." + p.member;
    if (!parseError.empty()) throw CommandError(name + ": " + parseError);
    std::string counts;
    for (std::size_t n : arities) counts += (counts.empty() ? "" : " or ") + std::to_string(n);
    const bool one = arities.size() == 1 && *arities.begin() == 1;
    throw CommandError(name + " takes " + counts + (one ? " argument" : " arguments") + " (given " + std::to_string(given.size()) + ")");
}

Reply call(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1 + kMaxOperationParams);
    const Place p = ctx.operation(args[0]);
    const Tokens given(args.begin() + 1, args.end());
    Overload chosen = chooseOverload(ctx, p, given);
    void* argv[kMaxOperationParams] = {};
    // argv only points into the boxes owned by `chosen`, so `chosen` has to stay alive until the
    // operation has been invoked or its routine made.
    for (std::size_t i = 0; i < chosen.args.size(); ++i) argv[i] = chosen.args[i].get();
    void* self = p.type->self(*p.component);
    // A routine is handed to its component and the command replies with no output; a plain
    // operation is invoked here and its result printed.
    if (chosen.op->routine) {
        // A routine copies its by-value parameters into its frame, so the boxes may go.
        p.component->startRoutine(chosen.op->makeRoutine(self, argv));
        return Reply::output();
    }
    const ValueBox result = chosen.op->invoke(self, argv);
    return Reply::output(result.print());
}

} // namespace

void addMemberCommands(CommandTable& table) {
    table.add("get", "get TARGET", get);
    table.add("set", "set TARGET VALUE", set);
    table.add("call", "call TARGET [ARG...]", call);
}

} // namespace rl
