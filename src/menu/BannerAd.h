#pragma once
// The cross-promotion banner: on an object with an Image and a Button, it
// shows the studio's other games in turn, changing every three seconds of
// game time (entry 1 first, then 2, ..., last, 0, 1, ...), and a tap opens
// the web page of the game on show.
//
// With no promoted games there is nothing to show or open: the banner hides
// its object instead of indexing an empty list.
#include <string>
#include <vector>

#include "platform/reflect/ComponentType.h"
#include "platform/ui/Image.h"
#include "progress/GameInformation.h"

namespace ridgeline {

class BannerAd : public rl::Component {
    RL_COMPONENT(BannerAd)
public:
    static constexpr float kRotationSeconds = 3.0f;

    rl::Ref<rl::ui::Image> gameImage; // the own object's Image, from the first frame
    std::string gameLink;             // empty until the first UpdateGameLink
    int currentIndex = 0;
    std::vector<GameInfo::GameInformation> _gameInfo;

    // Moves to the next game: its link and picture.
    void UpdateGameLink();
    // Moves the position on and returns it; link and picture stay.
    int GetIndex();
    // Opens the link of the game on show in the system browser.
    void GoToGameLink();

    static void reflect(rl::TypeBuilder<BannerAd>& t) {
        t.field("gameImage", &BannerAd::gameImage)
            .field("gameLink", &BannerAd::gameLink)
            .field("currentIndex", &BannerAd::currentIndex)
            .field("_gameInfo", &BannerAd::_gameInfo)
            .op("UpdateGameLink", &BannerAd::UpdateGameLink)
            .op("GetIndex", &BannerAd::GetIndex)
            .op("GoToGameLink", &BannerAd::GoToGameLink);
    }

protected:
    void onStart() override;

private:
    // currentIndex + 1, wrapped to 0 at the end of the list.
    int nextIndex() const;
};

} // namespace ridgeline
