// Rules that the code relies on but cannot check in any one file.

#include <set>

#include <gmock/gmock.h>

#include "corvane/screen_management/screen_manager.h"
#include "engine/assets/asset_library.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/hero_manager.h"
#include "game/entity_system/base/flat_distance.h"
#include "game/entity_system/enemies/boss.h"
#include "game/entity_system/enemies/enemy.h"
#include "game/entity_system/heroes/hero.h"
#include "game/game_manager.h"
#include "game/projectile_system/projectile.h"
#include "general/config_manager.h"
#include "support/game_app.h"

namespace Dumbwaiter::Game {
namespace {

template <class T>
std::vector<T*> All() {
    return Engine::AssetLibrary::Get().All<T>();
}

template <class Enum>
std::size_t CountOf() {
    return EnumEntries(Enum{}).size();
}

struct ShippedDataTest : testing::Test {
    ShippedDataTest() {
        app.SkipTutorials();
        app.Open("Game");
    }

    static const ConfigManager& Config() { return ConfigManager::Require(); }

    Testing::GameApp app;
};

TEST_F(ShippedDataTest, EveryHeroReachesTheBossAndEveryEnemyFromEverySlot) {
    const GameManager& fight = GameManager::Require();
    const float heroRadius = Hero::Query().front()->Collider().radius;
    const float enemyRadius = Enemy::GetFromPool()->Collider().radius;
    const float bossRadius = Boss::GetFromPool()->Collider().radius;
    const auto& slots = HeroManager::Require().HeroSlots;

    // The worst case: on the widest screen an enemy walks from a corner to the hero on its own side.
    app.host.Resize({600, 800});
    ScreenManager::HandleScreenRatio(1.2F);
    const Vec2 corner(ScreenManager::WorldWidth() / 2, fight.EnemySpawnPoint->Position().y);
    float needed = 0;
    for (const Handle<SceneObject>& slot : slots) {
        needed = std::max(needed, FlatDistance(*slot, *fight.BossSpawnPoint) - heroRadius - bossRadius);
        for (const Handle<SceneObject>& targetSlot : slots) {
            const Vec2 target = targetSlot->Position();
            for (const EnemyConfig* enemy : All<EnemyConfig>()) {
                const float reach = enemy->Stats.AttackRange() + heroRadius + enemyRadius;
                const Vec2 stop = target + reach * glm::normalize(corner - target);
                needed =
                    std::max(needed, glm::distance(stop, Vec2(slot->Position())) - heroRadius - enemyRadius);
            }
        }
    }
    for (const HeroConfig* hero : All<HeroConfig>())
        EXPECT_GT(hero->Stats.AttackRange(), needed) << hero->Name();
}

TEST_F(ShippedDataTest, ABlastReachesWhatItsShotTouchedAlsoWithBigShots) {
    // More of the best size food than a run can pay for.
    constexpr float kSizeFoods = 4;
    float sizeBoost = 0;
    for (const ItemData* food : All<ItemData>()) {
        if (const auto* boost = food->TryGetValue("ProjectileSizeBoost"))
            sizeBoost = std::max(sizeBoost, kSizeFoods * boost->Value() / 100);
        if (const auto* radius = food->TryGetValue("ProjectileExplosionRadiusMultiplier")) {
            EXPECT_GE(radius->Value(), 100) << food->Name();
        }
    }
    const float largest =
        std::max(Boss::GetFromPool()->Collider().radius, Enemy::GetFromPool()->Collider().radius);
    const float toCorner =
        glm::length(Projectile::GetFromPool()->Object().Find<Engine::BoxCollider>()->size) / 2;

    for (const HeroConfig* hero : All<HeroConfig>()) {
        const ProjectileConfig& shot = *hero->Projectile;
        EXPECT_TRUE(shot.ExplodeEffect) << shot.Name();
        // An area shot flies on and bursts at its target's centre.
        if (shot.IsAoe) {
            EXPECT_GT(shot.ExplodeRadius, largest) << shot.Name();
            continue;
        }
        float growth = 1;
        for (const auto& key : shot.SizeOverTime.keys) growth = std::max(growth, key.value);
        EXPECT_GT(shot.ExplodeRadius, largest + toCorner * shot.Size * growth * (1 + sizeBoost))
            << shot.Name();
    }
}

TEST_F(ShippedDataTest, AFoodsTiersShareAFootprintThatItsPicturesFill) {
    const GridManager& grid = GridManager::Require();
    for (const ItemData* food : All<ItemData>()) {
        SCOPED_TRACE(food->Name());
        const Vec2 cells = food->Sprite->bounds.size * grid.ItemGridScale / grid.Pitch();
        EXPECT_NEAR(cells.x, food->Shape.Width(), 0.05);
        EXPECT_NEAR(cells.y, food->Shape.Height(), 0.05);
        if (!food->NextTier) continue;
        EXPECT_EQ(food->NextTier->tier, food->tier + 1);
        EXPECT_EQ(food->NextTier->Shape.Width(), food->Shape.Width());
        EXPECT_TRUE(std::ranges::equal(food->NextTier->Shape, food->Shape));
    }
}

TEST_F(ShippedDataTest, EveryBoostIsRealAndDescribedAndAllTenAreUsed) {
    std::set<std::string> used;
    for (const ItemData* food : All<ItemData>()) {
        SCOPED_TRACE(food->Name());
        EXPECT_THAT(food->Description(), testing::Not(testing::HasSubstr("{")));
        for (const auto& [key, value] : food->Values) {
            EXPECT_THAT(food->description, testing::HasSubstr("{" + key + "}"));
            std::string boost = key;
            for (const HeroConfig* hero : Config().HeroList) {
                if (!key.starts_with(hero->SaveKey + "_")) continue;
                boost = key.substr(hero->SaveKey.size() + 1);
                EXPECT_THAT(food->description, testing::HasSubstr(hero->DisplayName));
            }
            used.insert(boost);
        }
    }
    EXPECT_THAT(used, testing::UnorderedElementsAre(
                          "HealthBoost", "DamageBoost", "CriticalMultiplierBoost", "CriticalChanceBoost",
                          "AttackSpeedBoost", "AttackRangeBoost", "ProjectileSizeBoost", "ExtraProjectile",
                          "ProjectileExplodeOnEnd", "ProjectileExplosionRadiusMultiplier"));
}

TEST_F(ShippedDataTest, EveryPriorityWeaponHandAndEffectShowsInPlay) {
    std::set<BossConfig::PriorityType> priorities;
    std::set<HeroWeapon> weapons;
    std::set<HeroHand> hands;
    std::set<ProjectileEffect> effects;
    for (const HeroConfig* hero : Config().HeroList) {
        weapons.insert(hero->WeaponType);
        hands.insert(hero->HandUsage);
        effects.insert(hero->Projectile->SpecialEffect);
    }
    for (const LevelData* level : Config().Levels) {
        ASSERT_TRUE(level->Boss);
        priorities.insert(level->Boss->TargetPriority);
        effects.insert(level->Boss->Projectile->SpecialEffect);
    }
    EXPECT_EQ(priorities.size(), CountOf<BossConfig::PriorityType>());
    EXPECT_EQ(weapons.size(), CountOf<HeroWeapon>());
    EXPECT_EQ(hands.size(), CountOf<HeroHand>());
    EXPECT_EQ(effects.size(), CountOf<ProjectileEffect>());
}

TEST_F(ShippedDataTest, EveryFoodHeroAndEnemyIsListedAndTurnsUp) {
    constexpr const char* kLists = "ConfigManager in assets/templates/managers.yaml";
    std::set<const ItemData*> offered;
    std::set<const EnemyConfig*> sent;
    for (const LevelData* level : Config().Levels) {
        for (const auto& [food, weight] : level->ItemPossibilities->itemPossibilities) {
            for (const ItemData* tier = food; tier && weight > 0; tier = tier->NextTier) offered.insert(tier);
        }
    }
    for (const LevelData* level : All<LevelData>()) {
        for (const WaveData* wave : level->Waves) {
            for (const WaveData::SubWave& subWave : wave->SubWaves) {
                for (const auto& group : subWave.units) sent.insert(group.Enemy);
            }
        }
    }
    for (const ItemData* food : All<ItemData>()) {
        EXPECT_TRUE(offered.contains(food)) << food->Path() << " is in no level's foods, nor merged into";
        if (std::ranges::find(Config().ItemList, food) != Config().ItemList.end()) continue;
        std::string mergedFrom;
        for (const ItemData* lower : All<ItemData>()) {
            if (lower->NextTier == food) mergedFrom = ", which merging " + lower->Path() + " makes,";
        }
        ADD_FAILURE() << food->Path() << mergedFrom << " is missing from the ItemList of " << kLists;
    }
    for (const EnemyConfig* enemy : All<EnemyConfig>())
        EXPECT_TRUE(sent.contains(enemy)) << enemy->Path() << " is in no level's waves";
    const auto countsEachOnce = [](const auto& list) {
        return std::set(list.begin(), list.end()).size() == list.size();
    };
    EXPECT_TRUE(countsEachOnce(Config().ItemList)) << "a food is twice in the ItemList of " << kLists;
    EXPECT_TRUE(countsEachOnce(Config().HeroList)) << "a hero is twice in the HeroList of " << kLists;
    for (const HeroConfig* hero : All<HeroConfig>()) {
        EXPECT_NE(std::ranges::find(Config().HeroList, hero), Config().HeroList.end())
            << hero->Path() << " is missing from the HeroList of " << kLists;
        EXPECT_LT(hero->UnlockAtStage, std::ssize(Config().Levels)) << hero->Path();
    }
}

TEST_F(ShippedDataTest, NoLevelHasACellThatCannotBeUnlocked) {
    for (const LevelData* level : All<LevelData>())
        EXPECT_EQ(std::ranges::count(level->Shape, LevelData::kLockedCell), 0) << level->Style->DisplayName;
}

TEST_F(ShippedDataTest, EveryPassIsHarderThanTheOneBefore) {
    const int pass = static_cast<int>(Config().Levels.size());
    for (const DifficultyData* table : {Config().Difficulty, Config().BossDifficulty}) {
        for (int level = 0; level < 6 * pass; ++level) {
            EXPECT_GT(table->GetHealthMultiplier(level + pass), table->GetHealthMultiplier(level)) << level;
            EXPECT_GT(table->GetDamageMultiplier(level + pass), table->GetDamageMultiplier(level)) << level;
        }
    }
}

}  // namespace
}  // namespace Dumbwaiter::Game
