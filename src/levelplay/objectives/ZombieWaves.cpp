/*
 * Splits the level's zombies into waves and lets them out one wave at a time. Creation reads the
 * wave numbers and adds the spawn markers, enemiesSpawned() sorts the zombies into waves and hides
 * the later ones, and onUpdate() then decides each frame whether the next is due. zombies_ and
 * waveOf_ run in parallel, so they must be filled from the same list.
 */
#include "levelplay/objectives/ZombieWaves.h"

#include "levelplay/GameController.h"
#include "levelplay/objectives/ObjectiveSet.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "progress/MissionInformation.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(ZombieWaves)

void ZombieWaves::reflect(rl::TypeBuilder<ZombieWaves>& t) {
    t.field("goal", &ZombieWaves::goal)
        .field("releaseWhenLeft", &ZombieWaves::releaseWhenLeft)
        .field("waveInterval", &ZombieWaves::waveInterval)
        .field("wave", &ZombieWaves::wave)
        .field("waves", &ZombieWaves::waves);
}

bool ZombieWaves::serves(const Mission::MissionInformation& mission, int mode) const {
    return mode == GameController::ZombieMode && rules::zombiesInWaves(mission.zombieWaves, mission.zombieWaveSize) > 0;
}

void ZombieWaves::onCreate() {
    const ObjectiveSet* set = objectiveSet();
    const GameController* level = set ? set->controller() : nullptr;
    const Mission::MissionInformation* mission = level ? level->currentMission() : nullptr;
    rl::GameObject* levelObject = level ? level->levelObject() : nullptr;
    rl::GameObject* markers = levelObject ? levelObject->findChild(kLevelEnemy) : nullptr;
    // Leaving here keeps waves at 0, and onUpdate() then releases nothing.
    if (!mission || !markers) return;
    waves = mission->zombieWaves;
    size_ = mission->zombieWaveSize;
    // Before the level's first frame, where it counts them.
    const int total = rules::zombiesInWaves(waves, size_);
    // Only the shortfall is added: with 4 markers and 3 waves of 5, "Enemy 5" to "Enemy 15" are
    // made. Markers beyond the total stay, and their zombies join the last wave.
    for (int i = static_cast<int>(markers->childCount()); i < total; ++i) {
        rl::world().createObject("Enemy " + std::to_string(i + 1), markers);
    }
}

void ZombieWaves::enemiesSpawned(const std::vector<rl::GameObject*>& enemies) {
    zombies_.assign(enemies.begin(), enemies.end());
    waveOf_ = rules::waveOfEach(static_cast<int>(enemies.size()), waves, size_);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (waveOf_[i] > 0) enemies[i]->setActive(false);
    }
    wave = 1;
    lastWaveAt_ = rl::world().time().time;
}

void ZombieWaves::release(int next) {
    for (std::size_t i = 0; i < zombies_.size(); ++i) {
        // waveOf_ counts from 0 and wave from 1, so release(2) wakes the zombies marked 1.
        if (waveOf_[i] != next - 1) continue;
        if (rl::GameObject* zombie = zombies_[i].get()) zombie->setActive(true);
    }
    wave = next;
    lastWaveAt_ = rl::world().time().time;
}

void ZombieWaves::onUpdate() {
    // Nothing to do before the zombies come or once the last wave is out.
    if (wave < 1 || wave >= waves) return;
    int livingOut = 0;
    for (std::size_t i = 0; i < zombies_.size(); ++i) {
        const rl::GameObject* zombie = zombies_[i].get();
        // Waves still waiting are left out; counted as living, they would keep the number from
        // falling to releaseWhenLeft.
        if (!zombie || waveOf_[i] >= wave) continue;
        const auto* health = zombie->getComponent<rl::EnemyHealth>();
        livingOut += health && health->alive ? 1 : 0;
    }
    const float since = static_cast<float>(rl::world().time().time - lastWaveAt_);
    // At most one wave comes a frame. A wave no larger than releaseWhenLeft does not hold back the
    // one after it, which follows on the next update.
    if (rules::nextWaveDue(livingOut, releaseWhenLeft, since, waveInterval)) release(wave + 1);
}

std::string ZombieWaves::goalLine() const {
    return rules::fillPlaceholders(goal, {{"wave", std::to_string(wave < 1 ? 1 : wave)}, {"waves", std::to_string(waves)}});
}

} // namespace ridgeline
