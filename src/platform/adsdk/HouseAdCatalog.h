#pragma once
// House ads: the cards our simulated networks serve, promoting the game's own
// modes and weapons and the maker's other games. The list is plain data, so
// the game can build it from its content catalogs; standardHouseAds() is a
// ready-made one.
//
// Each filled ad takes the next card in turn, so what is served is the same
// on every run.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/reflect/TypeOf.h"

namespace rl {

enum class HouseAdTopic { Mode, Weapon, PromotedGame };
RL_ENUM(HouseAdTopic, {{"Mode", HouseAdTopic::Mode}, {"Weapon", HouseAdTopic::Weapon}, {"PromotedGame", HouseAdTopic::PromotedGame}})

struct HouseAdCard {
    HouseAdTopic topic = HouseAdTopic::Mode;
    std::string title;        // one line; all a banner has room for
    std::string body;         // a sentence or two for the larger formats
    std::string callToAction; // the button's label
};

class HouseAdCatalog {
public:
    HouseAdCatalog() = default;
    explicit HouseAdCatalog(std::vector<HouseAdCard> cards) : cards_(std::move(cards)) {}

    void add(HouseAdCard card) { cards_.push_back(std::move(card)); }
    const std::vector<HouseAdCard>& cards() const { return cards_; }
    bool empty() const { return cards_.empty(); }

    // The next card in turn; a plain placeholder card when the list is empty.
    HouseAdCard next();

private:
    std::vector<HouseAdCard> cards_;
    std::size_t next_ = 0;
};

// Cards for the three game modes, a few weapons and the promoted games.
std::vector<HouseAdCard> standardHouseAds();

} // namespace rl
