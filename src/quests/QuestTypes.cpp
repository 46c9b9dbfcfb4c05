/*
 * A single staticType call is this module's whole registration.
 */
#include "quests/QuestTypes.h"

#include "quests/GameQuests.h"

namespace ridgeline {

void registerQuestTypes() { GameQuests::staticType(); }

} // namespace ridgeline
