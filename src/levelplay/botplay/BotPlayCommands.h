#pragma once
// The console's `bot.play novice|expert [within SECONDS]` and `bot.last`:
// a player model plays the current mission until its outcome screen opens
// and the command prints `won`, `lost` or `timeout` (SECONDS of game time,
// default 600). `expert` is the player of bot.clear (it may know where every
// enemy is); `novice` knows only what it has seen (kits/shooter/playermodels).
namespace ridgeline {

void registerBotPlayCommands();

} // namespace ridgeline
