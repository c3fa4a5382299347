#pragma once

#include <algorithm>
#include <vector>

#include "data/actors/enemy_config.h"
#include "data/levels/difficulty_data.h"

namespace Dumbwaiter {

/// The enemies of one floor. Each interval is a pause, in seconds, after the thing that it names; one of 0 or
/// less takes no time, and a group's `Count` of 0 or less spawns none.
struct WaveData final : Engine::Asset {
    struct SubWave {
        struct EnemyGroup {
            static constexpr float GroupDelay = 0;

            void Describe(Fields& fields);

            /// A group without one is skipped with a warning.
            const EnemyConfig* Enemy = nullptr;
            int Count = 0;
            float SpawnInterval = 0;
        };

        static constexpr float SubWaveDelay = 0;

        void Describe(Fields& fields);
        /// Designer's tool: fills the totals. Throws `std::logic_error` for a group without an enemy.
        void CalculateStats(float healthMultiplier, float dpsMultiplier);

        std::vector<EnemyGroup> units;
        float GroupInterval = 0;
        int TotalHealth = 0;
        float TotalDps = 0;
    };

    static constexpr float WaveDelay = 0;

    void Describe(Fields& fields) override;

    /// Designer's tool: fills all totals for `difficulty` at `CurrentLevel`. Throws `std::logic_error`, and
    /// changes nothing, when a group has no enemy.
    void UpdateAllStats();
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level) { currentLevel = std::max(level, 1); }

    const DifficultyData* difficulty = nullptr;
    /// Not read.
    bool isBossWave = false;
    std::vector<SubWave> SubWaves;
    float SubWaveInterval = 0;
    int TotalHealth = 0;
    float TotalDps = 0;

private:
    int currentLevel = 1;
};

}  // namespace Dumbwaiter
