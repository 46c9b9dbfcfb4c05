#pragma once
namespace ridgeline {

// Registers the ad facade, its two network controllers and the ad switches.
void registerAdsTypes();

} // namespace ridgeline
