#pragma once
// Starting a helper program (the system browser opener) from the game without a
// shell and without waiting for it.
#include <string>

namespace rl {

// Starts `program` (looked up on PATH) with `argument` as its single argument,
// passed as one argv element and never through a shell, with standard input
// from /dev/null. Returns at once; a background thread reaps the child when it
// ends, so no zombies pile up and the frame never blocks.
// Returns the child's process id, or -1 with errno set when it cannot start.
int spawnDetached(const std::string& program, const std::string& argument);

} // namespace rl
