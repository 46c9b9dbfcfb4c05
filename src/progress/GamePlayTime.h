#pragma once
// Counts started minutes of play, in seconds: 60 at once when it starts, then
// 60 per full minute of the scaled clock, so a paused game (time scale 0)
// counts nothing.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class GamePlayTime : public rl::Component {
    RL_COMPONENT(GamePlayTime)
public:
    static inline rl::Ref<GamePlayTime> instance;
    static constexpr float UpdateInterval = 60.0f; // seconds of scaled time
    static constexpr int SecondsPerUpdate = 60;

    void UpdateGamePlayTime();

    static void reflect(rl::TypeBuilder<GamePlayTime>& t) {
        t.op("UpdateGamePlayTime", &GamePlayTime::UpdateGamePlayTime);
    }

protected:
    void onCreate() override;
    void onStart() override;
};

} // namespace ridgeline
