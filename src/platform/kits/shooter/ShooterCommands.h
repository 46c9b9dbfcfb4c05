#pragma once
// The console commands the shooter kit serves (see automation.md):
//   aim PATH       turn the player's view to the object's world position
//   aim enemy      turn it to the head of the nearest living enemy in sight
//   fire [FRAMES]  hold the trigger (mouse0) for FRAMES frames (default 1)
//   enemies        the number of living enemies
//   bot.clear [within SECONDS]   play (ClearBot.h) until no enemy is left;
//                  fails after SECONDS (default 300) or when the player dies
namespace rl {

void registerShooterCommands();

} // namespace rl
