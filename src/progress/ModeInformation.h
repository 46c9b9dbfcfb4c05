#pragma once
// A game mode of the catalog. Position 0 is campaign, 1 sniper, 2 zombie.
#include <string>

#include "platform/reflect/TypeOf.h"

namespace ridgeline::Mode {

struct ModeInformation {
    static constexpr const char* typeName = "ModeInformation";

    std::string modeNo;    // designer's label
    std::string modeName;  // caption of the mode's button
    std::string modeImage; // sprite name
    bool lockStatus = false;

    static void reflect(rl::TypeBuilder<ModeInformation>& t) {
        t.field("modeNo", &ModeInformation::modeNo)
            .field("modeName", &ModeInformation::modeName)
            .field("modeImage", &ModeInformation::modeImage)
            .field("lockStatus", &ModeInformation::lockStatus);
    }
};

} // namespace ridgeline::Mode
