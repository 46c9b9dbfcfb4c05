#pragma once
// The console's commands by name.
//
// Every console starts from the shared table: the built-in commands, plus a
// stand-in for each command a later module serves ("`click` is not available
// yet: the UI toolkit has not registered it"). A module registers its commands
// from its own folder, from its registration function (not a static
// initializer: static libraries drop unreferenced objects):
//
//   void registerUiConsoleCommands() {
//       rl::CommandTable::shared().add("click", "click PATH",
//           [](rl::CommandContext& ctx, const rl::Tokens& args) {
//               ctx.requireArgs(args, 1, 1);
//               GameObject& button = ctx.object(args[0]);
//               ...
//               return rl::Reply::output();
//           });
//   }
//
// A registration under a name already present replaces it.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/Reply.h"
#include "platform/console/Token.h"

namespace rl {

class CommandContext;

// `args` are the tokens after the command name, variables substituted.
// Handlers may throw CommandError; the console reports it for the line.
using CommandHandler = std::function<Reply(CommandContext& ctx, const Tokens& args)>;

struct Command {
    std::string usage; // "step [N]", shown when the arguments do not fit
    CommandHandler run;
};

class CommandTable {
public:
    static CommandTable& shared();

    void add(std::string name, Command command);
    void add(std::string name, std::string usage, CommandHandler run) {
        add(std::move(name), Command{std::move(usage), std::move(run)});
    }
    const Command* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Command, std::less<>> commands_;
};

} // namespace rl
