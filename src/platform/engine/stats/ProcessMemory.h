#pragma once
// How much memory the process holds, for `--stats` and the console's
// `app.rss`: a leak shows as a resident size that keeps climbing.
namespace rl {

// Resident set size now, in megabytes (0 where the system does not say).
double residentMegabytes();
// The largest resident set size so far, in megabytes (0 where unknown).
double peakRssMegabytes();

} // namespace rl
