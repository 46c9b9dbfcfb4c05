#pragma once
// The pictures of the house-ad cards: a ridge landscape at dusk, tinted by
// what the card promotes (orange for the game's modes, steel blue for the
// armory, teal for the studio's other games), painted once into the UI's
// sprite catalog in the three shapes the cards use, with rounded corners.
// The topic's icon is drawn on top from the catalog's own icons.
#include <string>

#include "platform/adsdk/AdScreen.h"

namespace rl::app {

// The full-screen card's picture, the medium rectangle's strip, the banner's tile.
enum class AdArtShape { Tall, Wide, Square };

// The catalog name of the picture, painting it on first use.
std::string adArtSprite(HouseAdTopic topic, AdArtShape shape);
// The catalog icon that goes with the card.
std::string adIconSprite(const AdPanel& panel);
// The short label on the picture: "GAME MODE", "ARMORY", "FROM OUR STUDIO".
std::string adTopicLabel(HouseAdTopic topic);

} // namespace rl::app
