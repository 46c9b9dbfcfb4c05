#pragma once
// The player's display choices as the app reads them for the renderer and the
// frame loop: the settings panel's graphics level (GraphicHighLow) and the
// battery saver, a key of our own beside the table of StaticKey.
#include <string_view>

namespace rl {
class SettingsStore;
}

namespace ridgeline {

struct DisplayKeys {
    // Frames a second the game is held to: 60, or 30 with the battery saver on.
    static constexpr std::string_view FrameRateCap = "FrameRateCap";
};

struct DisplayChoices {
    static constexpr int NormalFrameRate = 60;
    static constexpr int BatterySaverFrameRate = 30;

    bool highGraphics = false; // GraphicHighLow == 1; absent or anything else is low
    int frameRate = NormalFrameRate;
};

// Any stored FrameRateCap other than 30 reads as 60: a damaged value never
// leaves the game unthrottled or crawling.
DisplayChoices readDisplayChoices(const rl::SettingsStore& store);

} // namespace ridgeline
