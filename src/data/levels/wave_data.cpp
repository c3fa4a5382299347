#include "data/levels/wave_data.h"

#include "engine/core/log.h"

namespace Dumbwaiter {

void WaveData::SubWave::EnemyGroup::Describe(Fields& fields) {
    fields.Optional("Enemy", Enemy);
    fields.Required("Count", Count);
    fields.Optional("SpawnInterval", SpawnInterval);
}

void WaveData::SubWave::Describe(Fields& fields) {
    fields.Optional("units", units);
    fields.Optional("GroupInterval", GroupInterval);
    fields.Optional("TotalHealth", TotalHealth);
    fields.Optional("TotalDps", TotalDps);
}

void WaveData::SubWave::CalculateStats(float healthMultiplier, float dpsMultiplier) {
    float health = 0;
    float dps = 0;
    for (const EnemyGroup& group : units) {
        if (!group.Enemy) throw std::logic_error("a group has no enemy");
        health += group.Enemy->Stats.Health() * static_cast<float>(group.Count);
        dps += group.Enemy->Stats.DamagePerSecond() * static_cast<float>(group.Count);
    }
    TotalHealth = static_cast<int>(std::ceil(health * healthMultiplier));
    TotalDps = dps * dpsMultiplier;
}

void WaveData::Describe(Fields& fields) {
    fields.Optional("difficulty", difficulty);
    fields.Optional("isBossWave", isBossWave);
    fields.Optional("SubWaves", SubWaves);
    fields.Optional("SubWaveInterval", SubWaveInterval);
    fields.Optional("TotalHealth", TotalHealth);
    fields.Optional("TotalDps", TotalDps);
    fields.Optional("currentLevel", currentLevel);
}

void WaveData::UpdateAllStats() {
    if (!difficulty) return Engine::Log::Warning("Difficulty data is not assigned!");
    // Worked on a copy, so that a sub-wave that cannot be totalled leaves every total as it was.
    std::vector<SubWave> totalled = SubWaves;
    int health = 0;
    float dps = 0;
    for (SubWave& subWave : totalled) {
        subWave.CalculateStats(difficulty->GetHealthMultiplier(currentLevel),
                               difficulty->GetDamageMultiplier(currentLevel));
        health += subWave.TotalHealth;
        dps += subWave.TotalDps;
    }
    SubWaves = std::move(totalled);
    TotalHealth = health;
    TotalDps = dps;
}

}  // namespace Dumbwaiter
