#pragma once
// Registers the menu front end's component types, so content can name them
// (Loading, TipsOnLoading, BannerAd, DontShow, WalletLabel), and adds the
// start-up scene's generated pictures to the UI's sprite catalog.
namespace ridgeline {

void registerMenuTypes();

} // namespace ridgeline
