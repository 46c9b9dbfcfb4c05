#pragma once
// What the menu's top bar shows for the panel on show, keyed on the panel
// object's name (exact, case-sensitive): the shared title text and which of
// the five top-bar objects are on. An entry left empty keeps its state.
#include <optional>
#include <string>
#include <string_view>

namespace ridgeline {

struct TopBarState {
    std::optional<bool> backButton;
    std::optional<bool> cashTab;
    std::optional<bool> medalTab;
    std::optional<bool> title01;
    std::optional<bool> title02;
};

// Upper-cased name without its last six characters ("Screen"), then " Screen":
// "MissionScreen" gives "MISSION Screen". A name shorter than six keeps nothing.
std::string topBarTitle(std::string_view screenName);

// The top-bar objects for a panel name; unknown names show the back button only.
TopBarState topBarStateFor(std::string_view screenName);

} // namespace ridgeline
