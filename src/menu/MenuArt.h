#pragma once
// The menu scene's generated pictures, drawn by our own code like every other
// picture of the game: the backdrop, the mode and story cards the catalogs
// name, the player pictures, three full-length character figures and a white
// star to tint.
#include <string_view>

#include "platform/render/Image.h"

namespace ridgeline {

inline constexpr std::string_view kMenuBackdropSprite = "menu/backdrop";
inline constexpr std::string_view kMenuStarSprite = "menu/star";

// Navy dusk over three ridge lines: 960x540.
rl::Image menuBackdropPicture();
// Mode cards (0 campaign, 1 sniper, 2 zombie): 360x440, rounded, the mode's icon.
rl::Image modeCardPicture(int mode);
// Story cards (0 desert, 1 harbour, 2 forest): 360x440 landscapes, rounded.
rl::Image storyCardPicture(int story);
// A standing soldier, variants 0..2 in desert, woodland and urban gear: 256x512.
rl::Image characterPicture(int variant);
// A five-pointed star in white: 128x128.
rl::Image starPicture();

// White glyphs to tint, 128x128: settings, statistics, rewarded video, sound,
// music, daily gift, play time.
enum class MenuIcon { Gear, Chart, Video, Speaker, Note, Gift, Clock };
rl::Image menuIconPicture(MenuIcon which);

// Adds the pictures under the names the menu scene and the catalogs use
// ("menu/backdrop", "menu/star", "menu/gear", "menu/chart", "menu/video",
// "menu/speaker", "menu/note", "menu/gift", "menu/clock", "mode/campaign", "mode/sniper", "mode/zombie", "story/1".."story/3",
// "player/1".."player/4", "character/1".."character/3"), leaving alone any
// sprite of the same name that is already there.
void addMenuSprites();

} // namespace ridgeline
