#pragma once

#include <optional>

#include "corvane/essentials/base/serialized_dictionary.h"
#include "data/actors/entity_config.h"
#include "data/levels/wave_data.h"

namespace Dumbwaiter {

struct BossConfig final : EntityConfig<Stats> {
    /// Which hero it shoots at. Strength is mean damage per second.
    enum class PriorityType { Random, LowestHealth, HighestHealth, Strongest, Weakest };

    friend constexpr auto EnumEntries(PriorityType) {
        using enum PriorityType;
        return Engine::EnumTable<PriorityType>({{"Random", Random},
                                                {"LowestHealth", LowestHealth},
                                                {"HighestHealth", HighestHealth},
                                                {"Strongest", Strongest},
                                                {"Weakest", Weakest}});
    }

    /// From a fraction of its health to the minions that it calls on falling to it.
    using MinionSpawnsByHealthDictionary = SerializedDictionary<float, std::optional<WaveData::SubWave>>;

    void Describe(Fields& fields) override;

    /// Designer's tools: they fill the totals of the minion sub-waves.
    void CalculateMinionSpawns(float healthMultiplier, float dpsMultiplier);
    void CalculateDefaultMinionSpawn() { CalculateMinionSpawns(1, 1); }

    PriorityType TargetPriority = PriorityType::Random;
    Vec2 BodyOffset{};
    const Engine::Sprite* Body = nullptr;
    /// Its shots start here.
    const Engine::Sprite* Trinket = nullptr;
    MinionSpawnsByHealthDictionary MinionSpawnByHealthPercent;
};

}  // namespace Dumbwaiter
