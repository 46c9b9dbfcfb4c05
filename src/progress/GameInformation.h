#pragma once
// One of the studio's other games, shown on the cross-promotion banner.
#include <string>

#include "platform/reflect/TypeOf.h"

namespace ridgeline::GameInfo {

struct GameInformation {
    static constexpr const char* typeName = "GameInformation";

    std::string gameLink;   // web address opened when the banner is pressed
    std::string gameSprite; // sprite name

    static void reflect(rl::TypeBuilder<GameInformation>& t) {
        t.field("gameLink", &GameInformation::gameLink).field("gameSprite", &GameInformation::gameSprite);
    }
};

} // namespace ridgeline::GameInfo
