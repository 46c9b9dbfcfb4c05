#pragma once
// What the game says when it stops on an exception, and the exit status:
// content errors 2 (naming file, line and column), anything else 3.

namespace rl::app {

// Call inside a catch block: prints "ridgeline: ..." for the exception being handled.
int reportFailure();

} // namespace rl::app
