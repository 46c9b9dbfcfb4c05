#pragma once
// Registers the menu scene's component types, so content can name them:
// Menu, UpdateUI, GameMode, GameStoryAndMission; and adds the menu's
// generated pictures to the sprite catalog (see MenuArt.h).
namespace ridgeline {

void registerMenuScreenTypes();

} // namespace ridgeline
