#pragma once
// The console's own commands, one function per area (the shared table calls them).
namespace rl {

class CommandTable;

void addFrameCommands(CommandTable& table);   // step, run, seed, load, scene, timescale, key
void addObjectCommands(CommandTable& table);  // exists, active, visible, activate, children, name, tree, select
void addMemberCommands(CommandTable& table);  // get, set, call
void addStoreCommands(CommandTable& table);   // pref.*
void addAppCommands(CommandTable& table);     // log.*, app.url, app.quit, screenshot
void addCheckCommands(CommandTable& table);   // expect, run-until, calc
void addPendingCommands(CommandTable& table); // stand-ins for commands of later modules

} // namespace rl
