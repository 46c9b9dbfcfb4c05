/*
 * Plain record of two strings that a catalog holds by value; reflect publishes both under their
 * member names, which are therefore the names content must use.
 */
#pragma once
// A selectable player character.
#include <string>

#include "platform/reflect/TypeOf.h"

namespace ridgeline::Player {

struct PlayerInformation {
    static constexpr const char* typeName = "PlayerInformation";

    std::string playerName;
    std::string playerImage; // sprite name

    static void reflect(rl::TypeBuilder<PlayerInformation>& t) {
        t.field("playerName", &PlayerInformation::playerName).field("playerImage", &PlayerInformation::playerImage);
    }
};

} // namespace ridgeline::Player
