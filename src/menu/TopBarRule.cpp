/*
 * Two functions of the panel name alone: one builds the title text, the other picks a row of
 * on/off values through a chain of exact comparisons that ends in a fallback. Neither keeps state
 * or touches the interface, so the caller has to apply the result.
 */
#include "menu/TopBarRule.h"

#include <algorithm>
#include <array>

namespace ridgeline {

namespace {

constexpr std::size_t kScreenSuffixLength = 6; // "Screen"

TopBarState all(bool back, bool cash, bool medal, bool t1, bool t2) { return {back, cash, medal, t1, t2}; }

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::string topBarTitle(std::string_view screenName) {
    // The size test keeps the unsigned subtraction from wrapping: "Menu" (4) and "Screen" (6) both
    // keep 0 characters. The last six go whatever they spell.
    const std::size_t keep = screenName.size() > kScreenSuffixLength ? screenName.size() - kScreenSuffixLength : 0;
    std::string title(screenName.substr(0, keep));
    // ASCII only: panel names are plain identifiers.
    for (char& c : title) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return title + " Screen";
}

TopBarState topBarStateFor(std::string_view name) {
    if (name == "MenuScreen") return all(true, true, true, false, false);
    if (isOneOf(name, {"ModeScreen", "MedalScreen", "InventoryScreen", "MissionScreen"})) {
        return all(true, true, true, true, false);
    }
    // Leaves both titles unset, so which one shows depends on the panel before.
    if (name == "StoryScreen") return {true, true, true, std::nullopt, std::nullopt};
    // Names match letter for letter: "CharacterScreen" would miss this row and get the fallback,
    // with title01 off.
    if (name == "CharaterScreen") return all(true, false, false, true, false);
    if (name == "ScoreScreen") return all(false, true, true, false, true);
    if (isOneOf(name, {"PlayerScreen", "RewardScreen", "SettingScreen", "LoadingScreen", "ExitScreen", "SuccessScreen",
                       "FaildScreen", "In-AppScreen"})) {
        return all(false, false, false, false, true);
    }
    return all(true, false, false, false, false);
}

} // namespace ridgeline
