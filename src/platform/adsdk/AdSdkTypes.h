#pragma once
// The ad SDKs have no components of their own; their enumerations are
// reflected so the game's ad controllers can take and return them in
// registered fields and operations (the console converts them by member
// name). Building them here, at boot, keeps that out of the first frame.
// Calling it again is harmless.
namespace rl {

void registerAdSdkTypes();

} // namespace rl
