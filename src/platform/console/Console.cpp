/*
 * Runs console commands from scripts or single lines and reports the outcome. Text is split into
 * tokens, variables are substituted, the command is found and executed, and its reply is either
 * printed and counted for a script or returned to the caller for a single line. Failures travel as
 * replies, so one bad line does not stop a script. Variables belong to the console and carry over
 * from one script or line to the next.
 */
#include "platform/console/Console.h"

#include <iostream>

#include "platform/console/ConsoleHost.h"
#include "platform/console/Lexer.h"
#include "platform/engine/FileRead.h"

namespace rl {

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

} // namespace

// The context refers back to this console and to targets_, so both must stay in place as long as
// it is used.
Console::Console(ConsoleHost& host)
    : targets_(host.world()), context_(*this, host, targets_), out_(&std::cout) {}

void Console::addCommand(std::string name, CommandHandler handler, std::string usage) {
    local_.add(std::move(name), std::move(usage), std::move(handler));
}

// Commands added to this console hide shared ones of the same name.
const Command* Console::findCommand(std::string_view name) const {
    if (const Command* c = local_.find(name)) return c;
    return CommandTable::shared().find(name);
}

// Exceptions derived from std::exception become error replies here, so callers need only look at
// the reply.
Reply Console::execute(const Tokens& command) {
    if (command.empty()) return Reply::error("empty command");
    const std::string& name = command.front().text;
    const Command* found = findCommand(name);
    if (!found) return Reply::error("unknown command '" + name + "'");

    // Nested runs (expect's query) must hand the outer command its name back.
    const std::string outerName = context_.commandName();
    const Command* outer = context_.command();
    context_.enter(name, found);
    const Tokens args(command.begin() + 1, command.end());
    Reply reply;
    try {
        reply = found->run(context_, args);
    } catch (const CommandError& e) {
        reply = Reply::error(e.what());
    } catch (const std::exception& e) {
        reply = Reply::error(name + " failed: " + e.what());
    }
    // Placed after the handlers so that the outer command is restored even when the inner one
    // threw.
    context_.enter(outerName, outer);
    return reply;
}

// Expects at least one token; both callers deal with blank lines first.
Reply Console::runTokens(Tokens tokens) {
    if (!tokens.front().is("let")) {
        if (std::string error = variables_.substitute(tokens); !error.empty()) return Reply::error(error);
        return execute(tokens);
    }
    if (tokens.size() < 3) return Reply::error("usage: let NAME COMMAND...");
    const std::string name = tokens[1].text;
    if (!Variables::isName(name)) return Reply::error("'" + name + "' cannot name a value (letters, digits and _, not first a digit)");
    Tokens command(tokens.begin() + 2, tokens.end());
    // Only the command part is substituted, so the name after let is taken literally.
    if (std::string error = variables_.substitute(command); !error.empty()) return Reply::error(error);
    Reply reply = execute(command);
    // Returning before the set leaves an earlier value of the same name untouched.
    if (reply.kind == Reply::Kind::Error) return reply;
    if (reply.isCheck()) return Reply::error("let stores what a query prints; an expectation prints nothing to store");
    variables_.set(name, reply.text);
    return Reply::output();
}

ScriptResult Console::runScriptText(std::string_view text, const std::string& fileName) {
    ScriptResult result;
    result.ran = true;
    std::ostream& out = *out_;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a UTF-8 mark some editors write
    int lineNumber = 0;
    // The <= lets empty text, or text ending in a newline, produce one last empty line, which has
    // no tokens and does nothing. The break below then ends the loop.
    for (std::size_t pos = 0; pos <= text.size();) {
        const auto newline = text.find('\n', pos);
        const std::string_view line = text.substr(pos, newline == std::string_view::npos ? newline : newline - pos);
        ++lineNumber;

        const LexedLine lexed = lexLine(line);
        const Reply reply = !lexed.ok() ? Reply::error(lexed.error)
                            : lexed.tokens.empty() ? Reply::output()
                                                   : runTokens(lexed.tokens);
        if (reply.failed()) {
            ++result.failed;
            // An error without an expected value comes from a plain command, which was simply
            // meant to succeed.
            const std::string want = reply.want.empty() ? "no error" : reply.want;
            out << "FAIL " << fileName << ':' << lineNumber << ": " << trimmed(line) << " -> " << reply.text
                << " (expected " << want << ")\n";
        } else if (reply.kind == Reply::Kind::Met) {
            ++result.passed;
        } else if (!reply.text.empty()) {
            // Output of a plain command is printed but counts neither as passed nor as failed.
            out << reply.text << '\n';
        }
        if (newline == std::string_view::npos) break;
        pos = newline + 1;
    }
    out << result.passed << " passed, " << result.failed << " failed" << std::endl;
    return result;
}

ScriptResult Console::runScript(const std::string& path) {
    // A folder reads as empty and a device (/dev/zero) never ends: both are refused.
    std::string text;
    const FileReadStatus status = readWholeFile(path, kMaxScriptBytes, text);
    if (status != FileReadStatus::Ok) {
        const std::string why = status == FileReadStatus::Missing || status == FileReadStatus::Unreadable
                                    ? "cannot read the script"
                                    : describe(status, kMaxScriptBytes);
        *out_ << "FAIL " << path << ": " << why << "\n0 passed, 1 failed" << std::endl;
        // Counts as one failure, so a caller looking only at the totals notices it; the false
        // marks that no line was run.
        return ScriptResult{0, 1, false};
    }
    return runScriptText(text, path);
}

// Prints nothing and keeps no totals. The context prefix appears on failures only, and a blank
// line returns a default result.
LineResult Console::runLine(std::string_view text, std::string_view lineContext) {
    const LexedLine lexed = lexLine(text);
    const std::string where = std::string(lineContext) + ": ";
    if (!lexed.ok()) return {false, where + lexed.error};
    if (lexed.tokens.empty()) return {};
    const Reply reply = runTokens(lexed.tokens);
    switch (reply.kind) {
    case Reply::Kind::Output: return {true, reply.text};
    case Reply::Kind::Met: return {true, "passed: " + reply.text};
    case Reply::Kind::NotMet:
    case Reply::Kind::Error: break;
    }
    // Failed expectations and errors share this text; the expected part is left out when the reply
    // names no wanted value.
    return {false, where + reply.text + (reply.want.empty() ? "" : " (expected " + reply.want + ")")};
}

} // namespace rl
