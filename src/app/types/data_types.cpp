#include "app/game_types.h"
#include "data/heroes/hero_config.h"
#include "data/levels/level_data.h"

namespace Dumbwaiter {

void AddDataTypes(Engine::TypeRegistry& types) {
    types.Add<HeroConfig, HeroUpgradeCosts, HeroUpgradeValues>();
    types.Add<EnemyConfig, BossConfig, ProjectileConfig>();
    types.Add<LevelData, LevelStyle, WaveData, DifficultyData, GridConfig>();
    types.Add<ItemData, ItemPossibilities>();
}

}  // namespace Dumbwaiter
