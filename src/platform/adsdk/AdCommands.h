#pragma once
// The console's ads.* commands and the app-level ones the ads react to:
//
//   ads.first.set fill FORMAT on|off | latency FRAMES
//   ads.first.showing | ads.first.visible FORMAT | ads.first.shown FORMAT
//   ads.first.earn | ads.first.close
//   ads.second.set init ok|fail | fill PLACEMENT on|off | showfail on|off | latency FRAMES
//   ads.second.showing | ads.second.shown PLACEMENT
//   ads.second.finish completed|skipped|unknown
//   app.background | app.foreground   (the first SDK's application-state notifier)
//   clock.shift HOURS                  (the local wall clock, forward only)
//
// FORMAT: banner, mrec, interstitial, rewarded, appopen. PLACEMENT:
// interstitial or rewarded. They act on AdSystem::current(). `ads.first.close`
// is the script acting as the player, so it does not wait for the close
// countdown; `ads.second.set latency` is ours, beside the first network's.
namespace rl {

// Registers them in the shared command table (replacing the stand-ins).
void registerAdCommands();

} // namespace rl
