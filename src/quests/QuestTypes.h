#pragma once
// Registers the quest component type (GameQuests) so content can name it.
namespace ridgeline {

void registerQuestTypes();

} // namespace ridgeline
