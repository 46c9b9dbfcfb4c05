/*
 * Turns two stored integers into display choices limited to the supported values.
 */
#include "progress/DisplayChoices.h"

#include "platform/store/SettingsStore.h"
#include "progress/StaticKey.h"

namespace ridgeline {

DisplayChoices readDisplayChoices(const rl::SettingsStore& store) {
    DisplayChoices c;
    c.highGraphics = store.getInt(StaticKey::GraphicHighLow, 0) == 1;
    // An absent key falls back to 60, which fails the comparison with 30 and takes the normal
    // branch.
    c.frameRate = store.getInt(DisplayKeys::FrameRateCap, DisplayChoices::NormalFrameRate) ==
                          DisplayChoices::BatterySaverFrameRate
                      ? DisplayChoices::BatterySaverFrameRate
                      : DisplayChoices::NormalFrameRate;
    return c;
}

} // namespace ridgeline
