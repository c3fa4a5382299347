#pragma once

#include <vector>

#include "data/actors/boss_config.h"
#include "data/foods/item_possibilities.h"
#include "data/levels/grid_config.h"
#include "data/levels/level_style.h"
#include "data/levels/wave_data.h"

namespace Dumbwaiter {

struct LevelData final : Engine::Asset {
    /// The value in `Shape` of a cell that exists but is locked.
    static constexpr int kLockedCell = 2;

    void Describe(Fields& fields) override;

    const LevelStyle* Style = nullptr;
    /// What the shop offers.
    const Dumbwaiter::ItemPossibilities* ItemPossibilities = nullptr;
    /// The grid has a cell where this is above 0, and wherever it does not reach.
    Matrix<int> Shape;
    /// Not read.
    const GridConfig* gridConfigReference = nullptr;
    /// Optional.
    const BossConfig* Boss = nullptr;
    /// One for each floor.
    std::vector<const WaveData*> Waves;
    /// Seconds from the end of a wave's spawning to its reward.
    float WaveInterval = 0;
    int DefaultWaveInGameCurrency = 0;
    int DefaultWaveSoftCurrency = 0;
};

}  // namespace Dumbwaiter
