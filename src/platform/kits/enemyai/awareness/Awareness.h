#pragma once
// How much an enemy knows of the player.
//   Unaware     idle, on guard or on its patrol; it never fires
//   Suspicious  heard a shot or an impact, or saw a body: it looks toward
//               the source and searches
//   Alerted     saw the player, was hit, or was called by a comrade: it
//               hunts him and fires once it sees him and has reacted
#include <string_view>

#include "platform/reflect/TypeOf.h"

namespace rl {

enum class Awareness { Unaware, Suspicious, Alerted };
RL_ENUM(Awareness, {{"Unaware", Awareness::Unaware}, {"Suspicious", Awareness::Suspicious}, {"Alerted", Awareness::Alerted}})

// "unaware", "suspicious", "alerted": the words the console prints.
std::string_view awarenessWord(Awareness a);

} // namespace rl
