#pragma once
// What both simulated SDKs work with: the network's clock and thread, the
// queue to the game's main loop, the screen, the local wall clock and the
// house ads they serve. AdSystem owns one of each; the SDKs and every handle
// they give out must not outlive it.
#include <string_view>

namespace rl {

class NetworkSchedule;
class MainLoopQueue;
class AdPresenter;
class LocalClock;
class HouseAdCatalog;

struct AdEnvironment {
    NetworkSchedule& network;
    MainLoopQueue& mainLoop;
    AdPresenter& presenter;
    LocalClock& clock;
    HouseAdCatalog& catalog;
};

// The SDKs' debug-log lines: "[ads first] ..." / "[ads second] ...".
void adLog(std::string_view sdk, std::string_view text);

} // namespace rl
