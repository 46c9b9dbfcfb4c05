/*
 * Serves house ad cards in a fixed rotation and supplies a ready-made list of them.
 */
#include "platform/adsdk/HouseAdCatalog.h"

namespace rl {

// The counter only grows and is reduced to an index at each call. With the nine standard cards,
// the tenth call has next_ at 9, and 9 % 9 gives the first card again. A card added after two of
// two were served comes next, as 2 % 3 is 2.
HouseAdCard HouseAdCatalog::next() {
    // Also keeps the modulo below from dividing by zero; the counter does not move.
    if (cards_.empty()) return {HouseAdTopic::Mode, "Ridgeline", "Back to the ridge, soldier.", "Play"};
    const HouseAdCard& card = cards_[next_ % cards_.size()];
    ++next_;
    return card;
}

std::vector<HouseAdCard> standardHouseAds() {
    using T = HouseAdTopic;
    // List order is serving order. Neighbouring cards differ in topic, also where the last wraps
    // round to the first.
    return {
        {T::Mode, "Campaign: the full story",
         "Fight through every story, mission by mission, and earn all three stars on each.", "Play campaign"},
        {T::Weapon, "New in the armory: a bolt-action marksman rifle",
         "Longer reach, a steadier scope and a heavier round. Unlock it with cash or medals.", "See weapons"},
        {T::Mode, "Sniper mode: one shot, one kill",
         "Find your vantage point and clear the valley before the clock runs out.", "Play sniper"},
        {T::PromotedGame, "Canyon Rally",
         "Race open-top jeeps down dust roads and through river crossings. Free to play.", "Get it free"},
        {T::Weapon, "Anti-materiel rifle",
         "Punches through cover at long range. Every head shot pays a bonus.", "Unlock now"},
        {T::Mode, "Zombie mode: hold the line",
         "The dead keep coming. Keep your ammunition up and your aim steady.", "Play zombie"},
        {T::PromotedGame, "Harbor Siege",
         "Defend the port from waves of landing craft with cannons and mines.", "Get it free"},
        {T::Weapon, "Suppressed carbine",
         "A quiet sidearm for close quarters when the enemy reaches your nest.", "See weapons"},
        {T::PromotedGame, "Tower Watch",
         "Guard a mountain outpost through the night in this tower-defense classic.", "Get it free"},
    };
}

} // namespace rl
