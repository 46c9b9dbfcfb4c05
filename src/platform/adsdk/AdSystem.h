#pragma once
// Everything ads need in one place: both simulated SDKs, the presenter, the
// queue to the main loop, the network's clock and thread, the local wall
// clock and the house ads. The app makes one at boot (tests make their own);
// the console's ads.* commands and the game's controllers reach it through
// AdSystem::current().
//
// Each frame of the app's loop:
//
//   ads.stepFrame(world, dt);
//
// which is: while a full-screen ad is on screen (blocksGame()), the game's
// frame stands still and only the ads advance (advance(dt)); otherwise the
// World runs its frame, and the hook installed by installAdFrameHook() runs
// advance(dt) and then drainMainLoopQueue() in its Events phase, so SDK
// callbacks reach the game there, before the per-frame entries.
// Callbacks that come due while the game stands still wait in the queue for
// its next frame, as on a phone.
#include <cstddef>
#include <memory>

#include "platform/adsdk/AdPresenter.h"
#include "platform/adsdk/AdUnitSdk.h"
#include "platform/adsdk/HouseAdCatalog.h"
#include "platform/adsdk/LocalClock.h"
#include "platform/adsdk/MainLoopQueue.h"
#include "platform/adsdk/NetworkSchedule.h"
#include "platform/adsdk/PlacementSdk.h"

namespace rl {

class World;

class AdSystem {
public:
    explicit AdSystem(PresenterSettings presenter = {}, HouseAdCatalog catalog = HouseAdCatalog(standardHouseAds()));
    ~AdSystem();
    AdSystem(const AdSystem&) = delete;
    AdSystem& operator=(const AdSystem&) = delete;

    // The last one constructed and still alive; current() throws std::logic_error when there is none.
    static AdSystem& current();
    static AdSystem* find();

    AdUnitSdk& first() { return first_; }
    PlacementSdk& second() { return second_; }
    AdPresenter& presenter() { return presenter_; }
    const AdPresenter& presenter() const { return presenter_; }
    LocalClock& clock() { return clock_; }
    MainLoopQueue& mainLoop() { return mainLoop_; }
    NetworkSchedule& network() { return network_; }
    HouseAdCatalog& catalog() { return catalog_; }

    // One frame of the ads' side: the network's due work, then the presenter
    // by unscaled time. Runs no game code.
    void advance(float unscaledSeconds);
    // Delivers the queued SDK callbacks to the game (main loop). Returns how many ran.
    std::size_t drainMainLoopQueue() { return mainLoop_.drain(); }
    bool blocksGame() const { return presenter_.blocksGame(); }

    // The app's frame, as described above.
    void stepFrame(World& world, float unscaledSeconds);

private:
    friend void installAdFrameHook(World& world, AdSystem& ads);

    // Declaration order is construction order: the SDKs use everything above them.
    LocalClock clock_;
    HouseAdCatalog catalog_;
    AdPresenter presenter_;
    MainLoopQueue mainLoop_;
    NetworkSchedule network_;
    AdUnitSdk first_;
    PlacementSdk second_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // lets the World hook outlive us safely
};

// Adds the Events-phase hook (advance, then drain) to `world`. Once per world;
// the hook does nothing after `ads` is gone.
void installAdFrameHook(World& world, AdSystem& ads);

} // namespace rl
