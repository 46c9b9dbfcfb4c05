#pragma once
// Typed access to the installed settings store in the game's own conventions.
#include <string_view>

namespace ridgeline {

// Flags are stored as 0 and 1; any non-zero value reads as on.
bool readFlag(std::string_view key, int defaultValue = 0);
void writeFlag(std::string_view key, bool on);

// stored (default 0) + amount, written straight back. The sum wraps like a
// 32-bit register: the game puts no bound on balances and counters.
void addToStoredInt(std::string_view key, int amount);

// a + b in 32-bit two's complement, never undefined behaviour.
constexpr int wrappingSum(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int wrappingDifference(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

// Defaults the readers pass for keys that differ from 0 when absent.
struct StoredDefaults {
    static constexpr int LevelToPlay = 1;
    // SoundOnOff, MusicOnOff, GlobalSoundsVolume, GlobalUISoundsVolume, GlobalMusicVolume.
    static constexpr int SoundFlag = 1;
    static constexpr float AIMSensitivity = 0.5f;
    static constexpr std::string_view PlayerName = "Player";
};

} // namespace ridgeline
