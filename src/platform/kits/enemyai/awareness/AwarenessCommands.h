#pragma once
// The console's awareness queries:
//   enemy.state PATH   unaware, suspicious, alerted or dead
//   enemies.alerted    the number of living enemies that are alerted
namespace rl {

void registerAwarenessCommands();

} // namespace rl
