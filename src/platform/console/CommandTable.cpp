/*
 * Holds commands by name and builds the shared table once, on first use, from the registration
 * function of each area.
 */
#include "platform/console/CommandTable.h"

#include "platform/console/BuiltinCommands.h"

namespace rl {

CommandTable& CommandTable::shared() {
    static CommandTable table = [] {
        CommandTable t;
        addPendingCommands(t); // first, so a built-in of the same name wins
        addFrameCommands(t);
        addObjectCommands(t);
        addMemberCommands(t);
        addStoreCommands(t);
        addAppCommands(t);
        addCheckCommands(t);
        return t;
    }();
    return table;
}

// Assignment overwrites an existing entry, which is why the order of calls in shared() matters.
void CommandTable::add(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

// The pointer stays valid when other commands are added, since map nodes do not move.
const Command* CommandTable::find(std::string_view name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, command] : commands_) out.push_back(name);
    return out;
}

} // namespace rl
