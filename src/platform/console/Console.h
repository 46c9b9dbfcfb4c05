#pragma once
// The automation console: runs the command language of automation.md from a
// script file or from lines typed into the in-game console.
//
//   Console console(host);
//   ScriptResult r = console.runScript("tests/scenarios/menu.txt");
//   // prints "FAIL FILE:LINE: COMMAND -> GOT (expected WANT)" per failure and
//   // "N passed, N failed" at the end
//
// Commands come from CommandTable::shared() (see there how later modules add
// theirs) and from addCommand() for this console alone.
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/console/TargetResolver.h"
#include "platform/console/Variables.h"

namespace rl {

class ConsoleHost;

struct ScriptResult {
    int passed = 0;   // expectations met
    int failed = 0;   // expectations not met, and commands that errored
    bool ran = false; // the script could be read
};

struct LineResult {
    bool ok = true;   // false for an error or an expectation not met
    std::string text; // the command's output, or what went wrong
};

class Console {
public:
    explicit Console(ConsoleHost& host);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Runs every line of the file in order, frames passing only through the
    // commands that advance them. A file that is unreadable, no regular file
    // or larger than kMaxScriptBytes is one failure, and `ran` stays false.
    static constexpr std::size_t kMaxScriptBytes = 8u << 20;
    ScriptResult runScript(const std::string& path);
    // The same for script text in memory; `fileName` names it in FAIL lines.
    ScriptResult runScriptText(std::string_view text, const std::string& fileName);
    // One line of the in-game console. Failures name `lineContext`.
    LineResult runLine(std::string_view text, std::string_view lineContext = "console");

    // A command of this console only; it takes precedence over the shared table.
    void addCommand(std::string name, CommandHandler handler, std::string usage = {});
    // Where scripts print (standard output by default).
    void setOutput(std::ostream& out) { out_ = &out; }
    Variables& variables() { return variables_; }

    // Runs one command line whose variables are already substituted.
    Reply execute(const Tokens& command);

private:
    // Handles `let` and substitution, then executes.
    Reply runTokens(Tokens tokens);
    const Command* findCommand(std::string_view name) const;

    TargetResolver targets_;
    CommandContext context_;
    Variables variables_;
    CommandTable local_;
    std::ostream* out_;
};

} // namespace rl
