#pragma once
// What a command handler works with: the game (through ConsoleHost), paths and
// members, frames, argument checks, and running another command (as `expect`
// does with its query). Helpers throw CommandError with a message for the line.
#include <cstddef>
#include <string>

#include "platform/console/Reply.h"
#include "platform/console/TargetResolver.h"
#include "platform/console/Token.h"

namespace rl {

class Console;
class ConsoleHost;
class SettingsStore;
struct Command;

class CommandContext {
public:
    CommandContext(Console& console, ConsoleHost& host, const TargetResolver& targets)
        : console_(console), host_(host), targets_(targets) {}

    ConsoleHost& host() const { return host_; }
    World& world() const;
    SettingsStore& store() const;
    const TargetResolver& targets() const { return targets_; }

    // --- Arguments
    // Throws "usage: ..." unless min <= args.size() <= max.
    void requireArgs(const Tokens& args, std::size_t min, std::size_t max) const;
    static long long integerArg(const Token& token, const char* what);
    static double numberArg(const Token& token, const char* what);
    static bool boolArg(const Token& token);

    // --- Paths and members (nothing there is an error naming what is missing)
    GameObject& object(const Token& path) const;
    // null when nothing is there; bad syntax still throws
    GameObject* findObject(const Token& path) const;
    Place field(const Token& target) const;
    Place operation(const Token& target) const;

    // --- Frames
    // Runs `count` frames of the game loop.
    void advanceFrames(long long count);
    // Frames of the host's fixed step that make up `seconds` (rounded up).
    // Refused beyond kMaxFrames: a script asking for centuries is a mistake.
    long long framesFor(double seconds) const;
    static constexpr long long kMaxFrames = 1'000'000'000;

    // Runs another command line (tokens already substituted).
    Reply run(const Tokens& command);

    // The command being run, for messages.
    const std::string& commandName() const { return name_; }
    const Command* command() const { return command_; }

private:
    friend class Console;
    void enter(const std::string& name, const Command* command) {
        name_ = name;
        command_ = command;
    }
    Place require(const Token& target, Want want) const;

    Console& console_;
    ConsoleHost& host_;
    const TargetResolver& targets_;
    std::string name_;
    const Command* command_ = nullptr;
};

} // namespace rl
