#include <climits>

#include <gmock/gmock.h>

#include "data/heroes/hero_config.h"
#include "data/levels/level_data.h"
#include "engine/core/random.h"

namespace Dumbwaiter {
namespace {

TEST(StatsTest, HealthMovesWithItsMaximum) {
    const struct {
        float health, newMaximum, expected;
    } cases[] = {{40, 150, 90}, {80, 50, 30}, {5, 10, 0}, {100, -3, 0}};
    for (const auto& c : cases) {
        Stats stats;
        stats.SetHealth(c.health);
        stats.SetMaxHealth(c.newMaximum);
        EXPECT_EQ(stats.Health(), c.expected);
        EXPECT_EQ(stats.IsAlive(), c.expected > 0);
    }
}

TEST(StatsTest, MeanDamageAveragesCriticalHitsWithAClampedChance) {
    Stats stats;
    stats.SetAttackSpeed(2);
    stats.SetCriticalChance(0.5F);
    EXPECT_EQ(stats.MeanDamagePerSecond(), 25);
    stats.values.CriticalChance = 3;
    EXPECT_EQ(stats.MeanDamagePerSecond(), 30);
}

TEST(UpgradeTablesTest, GoOnPastTheirEndUpToTheCapAndSaturate) {
    HeroUpgradeCosts costs;
    costs.Upgrades = {{0}, {0}, {100}, {150}, {200}};
    EXPECT_EQ(costs.GetCostForLevel(4), 200);
    EXPECT_EQ(costs.GetCostForLevel(6), 600);
    EXPECT_EQ(costs.GetCostForLevel(INT_MAX), INT_MAX);
    costs.CostIncreasePerOutOfIndex = 50;
    costs.MaxLevel = 7;
    EXPECT_TRUE(costs.CanUpgrade(6, 300));
    EXPECT_FALSE(costs.CanUpgrade(6, 299));
    EXPECT_EQ(costs.GetCostForLevel(7), -1);

    HeroUpgradeValues values;
    EXPECT_EQ(values.GetValue(3), 0);
    values.Values = {0, 0, 10, 20};
    values.IncrementPerOutOfIndex = 5;
    EXPECT_EQ(values.GetValue(2), 10);
    EXPECT_EQ(values.GetValue(6), 35);
    EXPECT_EQ(values.GetValue(INT_MAX), INT_MAX);
}

TEST(WaveDataTest, TotalsUseTheDifficultyOfItsLevelAndRoundHealthUp) {
    DifficultyData difficulty;
    difficulty.HealthMultipliers = {1, 1.5F, 2};
    difficulty.DamageMultipliers = {2};
    EnemyConfig enemy;
    enemy.Stats.SetHealth(7);
    WaveData wave;
    wave.difficulty = &difficulty;
    wave.SubWaves = {{.units = {{&enemy, 1}}}, {.units = {{&enemy, 2}}}};
    wave.SetCurrentLevel(4);
    wave.UpdateAllStats();
    EXPECT_EQ(wave.TotalHealth, 13 + 25);  // At 1.75 times.
    EXPECT_EQ(wave.TotalDps, 30 * 3);

    wave.SubWaves.push_back({.units = {{nullptr, 1}}});
    wave.SubWaves[0].units[0].Count = 5;
    EXPECT_THROW(wave.UpdateAllStats(), std::logic_error);
    EXPECT_EQ(wave.TotalHealth, 13 + 25);
    EXPECT_EQ(wave.SubWaves[0].TotalHealth, 13);
}

TEST(HeroConfigTest, ItsKeyKeepsTheLettersAndDigitsOfItsName) {
    HeroConfig hero;
    hero.DisplayName = "Crème Brûlée — No_2!";
    hero.OnSaveIdReferenceChanged();
    EXPECT_EQ(hero.SaveKey, "CrèmeBrûléeNo2");
}

TEST(ItemPossibilitiesTest, PicksByWeightAndIndexesAlphabetically) {
    ItemData upper, lower, never;
    upper.SaveKey = "Bun";
    lower.SaveKey = "apple";
    never.SaveKey = "cake";
    lower.NextTier = &upper;
    upper.NextTier = &never;
    ItemPossibilities table;
    EXPECT_EQ(table.PickItem(), nullptr);
    table.itemPossibilities = {{&upper, {1}}, {&never, {0}}, {&lower, {3}}};

    Engine::Random::Seed(1);
    const auto picks = table.PickItem(4000);
    EXPECT_NEAR(std::ranges::count(picks, &lower), 3000, 100);
    EXPECT_EQ(std::ranges::count(picks, &never), 0);
    EXPECT_THAT((std::array{table[0], table[1], table[2]}), testing::ElementsAre(&lower, &upper, &never));
    EXPECT_EQ(table.FindPreviousItem(&never), &lower);
}

}  // namespace

}  // namespace Dumbwaiter
