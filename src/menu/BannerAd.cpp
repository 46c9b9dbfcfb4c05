#include "menu/BannerAd.h"

#include "platform/engine/AppServices.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(BannerAd)

void BannerAd::onStart() {
    gameImage = gameObject().getComponent<rl::ui::Image>();
    gameLink.clear();
    currentIndex = 0;
    if (_gameInfo.empty()) {
        gameObject().setActive(false);
        return;
    }
    if (rl::ui::Button* button = gameObject().getComponent<rl::ui::Button>()) {
        button->addListener([this] { GoToGameLink(); }, this);
    }
    invokeRepeating("UpdateGameLink", 0.0f, kRotationSeconds);
}

int BannerAd::nextIndex() const {
    // A position set out of range from outside starts the rotation over.
    const int next = currentIndex + 1;
    return next < 0 || next >= static_cast<int>(_gameInfo.size()) ? 0 : next;
}

void BannerAd::UpdateGameLink() {
    // The list may have been emptied since the first frame (the console can).
    if (_gameInfo.empty()) {
        gameObject().setActive(false);
        return;
    }
    currentIndex = nextIndex();
    const GameInfo::GameInformation& game = _gameInfo[static_cast<std::size_t>(currentIndex)];
    gameLink = game.gameLink;
    if (rl::ui::Image* image = gameImage.get()) image->sprite = game.gameSprite;
}

int BannerAd::GetIndex() {
    currentIndex = nextIndex();
    return currentIndex;
}

void BannerAd::GoToGameLink() { rl::AppServices::instance().openUrl(gameLink); }

} // namespace ridgeline
