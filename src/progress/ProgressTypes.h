#pragma once
// Registers the stored-progress and catalog component types, so content can
// name them: FirstRunSetup, GameEconomy, GamePlayTime, GameData, PlayerData.
namespace ridgeline {

void registerProgressTypes();

} // namespace ridgeline
