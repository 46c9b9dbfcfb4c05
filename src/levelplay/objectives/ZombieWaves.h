#pragma once
//   {"name": "Zombie Waves", "components": [{"type": "ZombieWaves", "releaseWhenLeft": 1, "waveInterval": 40}]}
//
// Zombie mode: the dead come in waves, zombieWaves waves of zombieWaveSize
// (mission catalog; either below 1 leaves the level's own enemies as one
// wave). The level object's "LevelEnemy" gets one marker per zombie of all
// waves when the level is created, so the level's enemy count and counter
// cover the whole mission and its win stays the last kill. Every zombie is
// spawned with the first wave; the later waves wait, inactive, at their
// spawn points and come out when the ones out are down to releaseWhenLeft
// living zombies, or waveInterval seconds after the last wave came.
#include "levelplay/objectives/MissionObjective.h"

namespace ridgeline {

class ZombieWaves : public MissionObjective {
    RL_COMPONENT(ZombieWaves)
public:
    static constexpr const char* kLevelEnemy = "LevelEnemy";

    // {wave}, {waves}: the latest wave out, of all.
    std::string goal = "Wave {wave} of {waves}: the dead keep coming.";
    int releaseWhenLeft = 1;
    float waveInterval = 40.0f; // seconds; 0: only when the ones out are down
    int wave = 0;               // the latest wave out, from 1 (0 before they come)
    int waves = 0;

    bool serves(const Mission::MissionInformation& mission, int mode) const override;
    void enemiesSpawned(const std::vector<rl::GameObject*>& enemies) override;
    std::string goalLine() const override;

    static void reflect(rl::TypeBuilder<ZombieWaves>& t);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void release(int next);

    int size_ = 0;
    std::vector<rl::Ref<rl::GameObject>> zombies_;
    std::vector<int> waveOf_;
    double lastWaveAt_ = 0.0;
};

} // namespace ridgeline
